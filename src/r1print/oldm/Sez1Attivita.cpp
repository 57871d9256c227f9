#include "r1print/oldm/Sez1Attivita.h"

#include "r1print/oldm/StatoRendiconti.h"
#include "r1print/oldm/Sez1Intestazioni.h"
#include "r1print/oldm/RendicontiPrimitives.h"
#include "r1print/oldm/Sez1TabellaSpese.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/current/Sez1SpendingTable.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "calc/ExpectedValue.h"
#include "calc/ParameterReductionRules.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

#include <algorithm>
#include <vector>

namespace {

const QString kTrattiniAllievi = QStringLiteral(" --- ");

struct Pagina {
    PaginaSez1 pg;
    bool autocertificato = false;
    bool certificato = false;  // the activity's Certificato is not the empty text
};

// The group, after the structure check.
std::vector<AttivitaSez1> gruppo(qint32 id) {
    if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N"))
        strutturaDirettivaNonGestita();
    return elencoAttivitaSez1(id, g_StrutturaProgetto == QLatin1String("S"));
}

void righeOre(Pagina& pa, const std::vector<AttivitaSez1>& corsi) {
    PaginaSez1& pg = pa.pg;
    const QString puntini = QString(25, QLatin1Char(' ')) + QStringLiteral(".....");
    for (const AttivitaSez1& a : corsi) {
        saltoSeFondoSez1(pg, TitoliSez1::ConDurata);
        cellaSez1(pg, 0.7, etichettaProgr(a.progrAccorp));
        if (a.progetto) {
            cellaSez1(pg, 7.4, kTrattiniAllievi);
        } else {
            const kl::Variant ore = oreChiusuraSez1(a.id);
            cellaSez1(pg, 7.4, ore.isNull() ? QString(5, QLatin1Char(' ')) : numeroSez1(ore, 5));
        }
        celleOreSez1(pg, a, pa.autocertificato, pa.certificato);
        pg.y += kPassoSez1;
    }
}

void righeAllievi(Pagina& pa, const std::vector<AttivitaSez1>& corsi) {
    PaginaSez1& pg = pa.pg;
    kl::Printer& p = kl::printer();
    double cima = apriAllieviSez1(pg);
    for (const AttivitaSez1& a : corsi) {
        if (saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata)) {
            // The block goes on below the repeated headings: its bars start
            // there, not on the page already ended.
            cima = r1Y(pg.stato, 6.20);
            StampaAllieviPerSesso(pg.stato, pg.y);
            pg.y = p.currentY() + 0.2 * kTwipsPerCm;
        }
        cellaSez1(pg, 0.7, etichettaProgr(a.progrAccorp));
        cellaSez1(pg, 7.4,
                  a.progetto || a.allieviPrevisti.isNull() ? kTrattiniAllievi
                                                           : numeroSez1(kl::Variant(allieviChiusuraSez1(a.id)), 5));
        celleAllieviSez1(pg, a, pa.autocertificato, pa.certificato);
        pg.y += kPassoSez1;
    }
    chiudiAllieviSez1(pg.stato, cima);
}

void righeValoreAtteso(Pagina& pa, const std::vector<AttivitaSez1>& corsi) {
    PaginaSez1& pg = pa.pg;
    const bool rilevaAssunzioni = g_RilevaAssunzioni == QLatin1String("S");
    for (const AttivitaSez1& a : corsi) {
        saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata);
        cellaSez1(pg, 0.7, etichettaProgr(a.progrAccorp));
        QString maturato = QStringLiteral("---");
        QString dichiarato = maturato;
        QString riconosciuto = maturato;
        if (AttivitaConValoreAtteso(a.id, a.progrAccorp)) {
            const kl::Variant va = CaricaStampaValoreAttesoChiusura(a.id);
            maturato = va.isNull()             ? QStringLiteral("Diverso per centro di costo")
                       : CampoInNumero(va) > 0 ? kl::CStr(kl::Variant(kl::roundHalfEven(CampoInNumero(va))))
                                               : QString();
            dichiarato = rilevaAssunzioni ? CampoInStringa(a.rendVA, QStringLiteral("str")) : kPuntiniVASez1;
            const bool corsoCertificato = !CampoInStringa(a.certificato, QStringLiteral("str")).isEmpty();
            riconosciuto = pa.autocertificato && rilevaAssunzioni && corsoCertificato
                               ? CampoInStringa(a.riconVA, QStringLiteral("str"))
                               : kPuntiniVASez1;
        }
        const StatoRendiconti& stato = static_cast<const StatoRendiconti&>(pg.stato);
        cellaAncorataSez1(pg, stato.m_XTotMaturato, maturato);
        cellaAncorataSez1(pg, stato.m_XTotConsuntivo, dichiarato);
        cellaAncorataSez1(pg, stato.m_XTotRiconosciuto, riconosciuto, true);
        pg.y += kPassoSez1;
    }
}

void righeEsiti(Pagina& pa, qint32 id) {
    PaginaSez1& pg = pa.pg;
    kl::Printer& p = kl::printer();
    // The heading with its outcome titles and its rows, when a sheet holds
    // them all; otherwise with the first row.
    const std::vector<AttivitaSez1> corsi = gruppo(id);
    const double capo = 1.5 * kTwipsPerCm + 100 + 2 * p.textHeight();
    const double intero = capo + std::max<double>(0, double(corsi.size()) - 1) * kPassoSez1;
    saltoSeBloccoOltreSez1(pg, (kYInizioSez1 + intero) / 56.7 < pg.modello.decimiFondo ? intero : capo);
    apriSpazioFunzionariSez1(pg);
    stampaTitoliEsitiSez1(pg);
    pg.y += 0.6 * kTwipsPerCm;
    for (const AttivitaSez1& a : corsi) {
        saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata);
        p.setFontBold(false);
        cellaSez1(pg, 0.4, etichettaProgr(a.progrAccorp), true);
        stampaPuntiniEsitiSez1(pg);
        pg.y += kPassoSez1;
    }
}

}  // namespace

void StampaSez1Attivita(StatoRendiconti& stato, const ModelloSez1& modello) {
    if (!stato.RsStampa) throw kl::AppError(91, kl::standardErrorDescription(91));
    const qint32 id = static_cast<qint32>(CampoInNumero(stato.RsStampa->field("IDAttivita")));
    const kl::Variant certificato = stato.RsStampa->field("Certificato");
    Pagina pa{PaginaSez1{stato, StampaTestataSez1Attivita, 0, modello}, g_Autocertificato == QLatin1String("S"),
              certificato.isNull() || !CampoInStringa(certificato, QStringLiteral("str")).isEmpty()};
    PaginaSez1& pg = pa.pg;
    kl::Printer& p = kl::printer();

    apriPaginaSez1(stato, 0);
    const std::vector<AttivitaSez1> corsi = gruppo(id);
    StampaTestataAttivita(stato);
    StampaIntestazioneColonne(stato, true);
    pg.y = kYInizioSez1;
    righeOre(pa, corsi);
    righeAllievi(pa, corsi);
    apriValoreAttesoSez1(pg, true);
    pg.y = p.currentY() + 0.2 * kTwipsPerCm;
    righeValoreAtteso(pa, corsi);
    chiudiValoreAttesoSez1(stato);

    StampaSez1TabellaSpese(stato, pg.y, modello);
    const double riga = p.textHeight();
    if (gestisceCommittentiSez1(stato)) {
        saltoSeBloccoOltreSez1(pg, 7 * riga);
        stampaContributiCommittentiSez1(stato, id);
    }

    saltoSeBloccoOltreSez1(pg, 850.5 + 2 * riga + 567);
    StampaFirmaSoggettoAttuatore(stato.OrigineX, p.currentY() + 850.5, 567);
    righeEsiti(pa, id);
    if (modello.notaDecurtazione && RicavaDecurtazioneParametro(id) == QLatin1String("S")) stampaNotaDecurtazioneSez1();
    chiudiFoglioSez1(pg);
}
