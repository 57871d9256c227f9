#include "r1print/current/Sez1ActivityPage.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/current/Sez1SpendingTable.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"
#include "r1print/kit/R1Printer.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "calc/ExpectedValue.h"
#include "calc/ParameterReductionRules.h"
#include "core/ActivityLookups.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

#include <vector>

namespace {

const QString kTrattiniAllievi = QStringLiteral(" --- ");

struct Pagina : PaginaSez1 {
    Pagina(R1PageState& s, bool autocertificato, bool certificato)
        : PaginaSez1{s, StampaTestataSez1Attivita, 0, {}}, autocertificato(autocertificato), certificato(certificato) {}
    bool autocertificato;
    bool certificato;  // the course's Certificato is not the empty text
};

void righeOre(Pagina& pg, const std::vector<AttivitaSez1>& elenco) {
    const QString puntini = QString(25, QLatin1Char(' ')) + QStringLiteral(".....");
    for (const AttivitaSez1& a : elenco) {
        saltoSeFondoSez1(pg, TitoliSez1::ConDurata);
        cellaSez1(pg, 0.7, etichettaProgr(a.progrAccorp));
        cellaAncorataSez1(pg, pg.stato.PosXTotPreventivo,
                          a.progetto ? QStringLiteral("---") : kl::CStr(kl::Variant(a.orePreviste)));
        celleOreSez1(pg, a, pg.autocertificato, pg.certificato);
        pg.y += kPassoSez1;
    }
}

void righeAllievi(Pagina& pg, const std::vector<AttivitaSez1>& elenco) {
    kl::Printer& p = kl::printer();
    for (const AttivitaSez1& a : elenco) {
        if (saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata)) {
            StampaAllieviPerSesso(pg.stato, pg.y);
            pg.y = p.currentY() + 0.2 * kTwipsPerCm;
        }
        cellaSez1(pg, 0.7, etichettaProgr(a.progrAccorp));
        const bool senzaPrevisti = a.progetto || a.allieviPrevisti.isNull() || CorsoAccorpatoDir13(a.id);
        cellaSez1(pg, 7.4,
                  senzaPrevisti ? kTrattiniAllievi : numeroSez1(kl::Variant(CampoInNumero(a.allieviPrevisti)), 5));
        celleAllieviSez1(pg, a, pg.autocertificato, pg.certificato);
        pg.y += kPassoSez1;
    }
}

void righeValoreAtteso(Pagina& pg, const std::vector<AttivitaSez1>& elenco) {
    const bool rilevaAssunzioni = g_RilevaAssunzioni == QLatin1String("S");
    for (const AttivitaSez1& a : elenco) {
        saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata);
        cellaSez1(pg, 0.7, etichettaProgr(a.progrAccorp));
        QString approvato = QStringLiteral("---");
        QString dichiarato = approvato;
        QString riconosciuto = approvato;
        if (ControllaStrutturaDirettiva(a.progrAccorp)) {
            const int va = CalcolaAllieviValoreAtteso(a.id);
            approvato = va > 0    ? QString::number(va)
                        : va == 0 ? QString()
                                  : QStringLiteral("Diverso per centro di costo");
            dichiarato = rilevaAssunzioni ? CampoInStringa(a.rendVA, QStringLiteral("str")) : kPuntiniVASez1;
            const bool attivitaCertificata = !CampoInStringa(a.certificato, QStringLiteral("str")).isEmpty();
            riconosciuto = pg.autocertificato && rilevaAssunzioni && attivitaCertificata
                               ? CampoInStringa(a.riconVA, QStringLiteral("str"))
                               : kPuntiniVASez1;
        }
        cellaAncorataSez1(pg, pg.stato.PosXTotPreventivo, approvato);
        cellaAncorataSez1(pg, pg.stato.PosXTotConsuntivo, dichiarato);
        cellaAncorataSez1(pg, pg.stato.PosXTotRiconosciuto, riconosciuto, true);
        pg.y += kPassoSez1;
    }
}

void righeEsiti(Pagina& pg, qint32 idCorso) {
    kl::Printer& p = kl::printer();
    apriSpazioFunzionariSez1(pg);
    p.setFontBold(true);
    cellaSez1(pg, 2.2,
              QStringLiteral("ASSUNTI       ASSUNZ.IN CORSO     INS.IN ATTIV.AUT.    RINUNCIA     ASSUNTI DA TERZI     "
                             "SERV.MILIT."),
              true);
    p.setFontBold(false);
    if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N"))
        strutturaDirettivaNonGestita();
    const std::vector<AttivitaSez1> elenco = elencoAttivitaSez1(idCorso, g_StrutturaProgetto == QLatin1String("S"));
    pg.y += 0.6 * kTwipsPerCm;
    for (const AttivitaSez1& a : elenco) {
        saltoSeFondoSez1(pg, TitoliSez1::Nessuno);
        p.setFontBold(false);
        cellaSez1(pg, 0.4, etichettaProgr(a.progrAccorp), true);
        cellaSez1(pg, 2.2, QStringLiteral(" ....."), true);
        cellaSez1(pg, 4.1, QStringLiteral("     ....."), true);
        cellaSez1(pg, 7.6, QStringLiteral("      ....."), true);
        cellaSez1(pg, 11.4, QStringLiteral("  ....."), true);
        cellaSez1(pg, 13.5, QStringLiteral("     ....."), true);
        cellaSez1(pg, 17.1, QStringLiteral("   ....."), true);
        pg.y += kPassoSez1;
    }
}

}  // namespace

void StampaSez1Attivita(R1PageState& stato) {
    if (!stato.rsStampa) throw kl::AppError(91, kl::standardErrorDescription(91));
    const qint32 idCorso = static_cast<qint32>(CampoInNumero(stato.rsStampa->field("IDAttivita")));
    const kl::Variant certificatoCorso = stato.rsStampa->field("Certificato");
    Pagina pg(stato, g_Autocertificato == QLatin1String("S"),
              certificatoCorso.isNull() || !CampoInStringa(certificatoCorso, QStringLiteral("str")).isEmpty());
    kl::Printer& p = kl::printer();

    // B1: page opening.
    apriPaginaSez1(stato, 0);
    const bool l2OperazioniP = DirettivaL2OperazioniP();
    if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N") && !l2OperazioniP)
        strutturaDirettivaNonGestita();
    const std::vector<AttivitaSez1> elenco =
        elencoAttivitaSez1(idCorso, g_StrutturaProgetto == QLatin1String("S") || l2OperazioniP);

    // B2, B3: heading, titles and hours.
    StampaTestataSez1Attivita(stato);
    StampaTitoliColonneSez1(stato, true);
    pg.y = kYInizioSez1;
    righeOre(pg, elenco);

    // B4: trainees.
    const double cimaBarre = apriAllieviSez1(pg);
    righeAllievi(pg, elenco);
    chiudiAllieviSez1(stato, cimaBarre);

    // B5: expected value.
    apriValoreAttesoSez1(pg, true);
    pg.y = p.currentY() + 0.2 * kTwipsPerCm;
    righeValoreAtteso(pg, elenco);
    chiudiValoreAttesoSez1(stato);

    // B6 to B9: spending.
    StampaSpeseSez1Attivita(pg, idCorso, riconosciutoVisibileSez1(certificatoCorso));

    // B10: signatures; the officials' area goes to a new page below 20 cm.
    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY() + 850.5, 567);
    if (pg.y / 56.7 >= 200) {
        SaltoPagina(stato, false);
        StampaTestataSez1Attivita(stato);
        pg.y = kYInizioSez1;
    }

    // B11, B12: outcome rows, the parameter note and the page end.
    righeEsiti(pg, idCorso);
    if (RicavaDecurtazioneParametro(idCorso) == QLatin1String("S")) {
        p.print(QString());
        p.print(
            QStringLiteral("IN RAGIONE DELLA NOTA REGIONALE DEL 30/03/2006 RELATIVA ALLE SPESE DI CERTIFICAZIONE "));
        p.print(QStringLiteral("RENDICONTI, E' STATA APPLICATA UNA RIDUZIONE AI PARAMETRI DI SPESA APPROVATI."));
    }
    SaltoPagina(stato, false);
}
