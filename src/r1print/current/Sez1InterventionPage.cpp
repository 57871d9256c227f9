#include "r1print/current/Sez1InterventionPage.h"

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
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

const QString kCinqueSpazi = QString(5, QLatin1Char(' '));

// Sets the state's table edge and " II Revisione" column for a stretch of
// the page and puts them back at its end.
class TavolaSez1 {
public:
    TavolaSez1(R1PageState& s, double fine, bool colonna)
        : s_(s), fine_(s.FineTabellaSez1), colonna_(s.ColonnaIIRevisioneSez1) {
        s.FineTabellaSez1 = fine;
        s.ColonnaIIRevisioneSez1 = colonna;
    }
    ~TavolaSez1() {
        s_.FineTabellaSez1 = fine_;
        s_.ColonnaIIRevisioneSez1 = colonna_;
    }
    TavolaSez1(const TavolaSez1&) = delete;
    TavolaSez1& operator=(const TavolaSez1&) = delete;

private:
    R1PageState& s_;
    double fine_;
    bool colonna_;
};

struct Intervento : PaginaSez1 {
    Intervento(R1PageState& s, const OpzioniSez1Intervento& o)
        : PaginaSez1{s, StampaTestataSez1Intervento, 0, o.modello}, opzioni(o) {}
    const OpzioniSez1Intervento& opzioni;
    qint32 id = 0;
    qint32 idPadre = 0;
    bool riconosciutoVisibile = false;
};

QString orePadre(qint32 idPadre) {
    const kl::Variant somma = oreChiusuraSez1(idPadre);
    return somma.isNull() ? kCinqueSpazi : numeroSez1(somma, 5);
}

void righeOreEAllievi(Intervento& pg, const kl::Recordset& corso) {
    cellaSez1(pg, 7.4, orePadre(pg.idPadre));
    const kl::Variant rendOre = corso.field("RendOre");
    cellaSez1(pg, 12.6, rendOre.isNull() ? QString(7, QLatin1Char(' ')) : numeroSez1(rendOre, 7));
    if (pg.riconosciutoVisibile) {
        const kl::Variant riconOre = corso.field("RiconOre");
        cellaSez1(pg, 17.9, riconOre.isNull() ? QStringLiteral("  ---  ") : numeroSez1(riconOre, 7), true);
    } else {
        cellaSez1(pg, 14.2, QString(25, QLatin1Char(' ')) + QStringLiteral("....."), true);
    }
    pg.y += kPassoSez1;

    const double y0 = apriAllieviSez1(pg);

    cellaSez1(pg, 7.4,
              corso.field("AllieviPrevisti").isNull() ? kCinqueSpazi
                                                      : numeroSez1(kl::Variant(allieviChiusuraSez1(pg.id)), 5));
    double dichiarati = 0;
    const kl::Variant rendM = corso.field("RendAllM");
    const kl::Variant rendF = corso.field("RendAllF");
    cellaSez1(pg, 9.4, rendM.isNull() ? kCinqueSpazi : numeroSez1(rendM, 5));
    dichiarati = CampoInNumero(rendM);
    cellaSez1(pg, 11.1, rendF.isNull() ? kCinqueSpazi : numeroSez1(rendF, 5));
    dichiarati += CampoInNumero(rendF);
    cellaSez1(pg, 13.0, dichiarati > 0 ? numeroSez1(kl::Variant(dichiarati), 5) : kCinqueSpazi);
    if (pg.riconosciutoVisibile) {
        const kl::Variant riconM = corso.field("RiconAllM");
        const kl::Variant riconF = corso.field("RiconAllF");
        cellaSez1(pg, 14.8, riconM.isNull() ? QStringLiteral(" --- ") : numeroSez1(riconM, 5));
        cellaSez1(pg, 16.7, riconF.isNull() ? QStringLiteral(" --- ") : numeroSez1(riconF, 5));
        const double riconosciuti = CampoInNumero(riconM) + CampoInNumero(riconF);
        cellaSez1(pg, 17.9, riconosciuti > 0 ? numeroSez1(kl::Variant(riconosciuti), 5) : QStringLiteral(" --- "),
                  true);
    } else {
        cellaSez1(pg, 14.9, QStringLiteral("....."));
        cellaSez1(pg, 16.4, QStringLiteral(" ....."));
        cellaSez1(pg, 18.4, QStringLiteral("....."), true);
    }
    pg.y += kPassoSez1;
    chiudiAllieviSez1(pg.stato, y0);
}

void rigaValoreAtteso(Intervento& pg, const kl::Recordset& corso) {
    apriValoreAttesoSez1(pg, false);
    QString approvato = QStringLiteral("---");
    QString dichiarato = approvato;
    QString riconosciuto = approvato;
    if (ControllaStrutturaDirettiva(static_cast<int>(CampoInNumero(corso.field("ProgrAccorp"))))) {
        const kl::Variant va = pg.opzioni.valoreAttesoChiusura ? CaricaStampaValoreAttesoChiusura(pg.id)
                                                               : CaricaStampaValoreAttesoPreventivo(pg.id);
        const double intero = va.isNull() ? 0 : kl::roundHalfEven(CampoInNumero(va));
        approvato = va.isNull()  ? QStringLiteral("Diverso per centro di costo")
                    : intero > 0 ? kl::CStr(kl::Variant(intero))
                                 : QString();
        const bool rileva = g_RilevaAssunzioni == QLatin1String("S");
        dichiarato = rileva ? CampoInStringa(corso.field("RendVA"), QStringLiteral("str")) : kPuntiniVASez1;
        const bool certificato = !CampoInStringa(corso.field("Certificato"), QStringLiteral("str")).isEmpty();
        riconosciuto = g_Autocertificato == QLatin1String("S") && rileva && certificato
                           ? CampoInStringa(corso.field("RiconVA"), QStringLiteral("str"))
                           : kPuntiniVASez1;
    }
    cellaAncorataSez1(pg, pg.stato.PosXTotPreventivo, approvato);
    cellaAncorataSez1(pg, pg.stato.PosXTotConsuntivo, dichiarato);
    cellaAncorataSez1(pg, pg.stato.PosXTotRiconosciuto, riconosciuto, true);
    pg.y += kPassoSez1;
    chiudiValoreAttesoSez1(pg.stato);
}

void righeSpesa(Intervento& pg) {
    kl::Printer& p = kl::printer();
    apriSpesaSez1(pg);
    AperturaSpesaSez1 apertura;
    apertura.righe = apriRigheSpesaSez1(pg.id);
    pg.y = p.currentY() + 0.2 * kTwipsPerCm;
    // An intervention's cells are its own rows' under any structure.
    const TotaliRigheSpesaSez1 totali =
        righeSpesaSez1(pg, apertura, pg.riconosciutoVisibile,
                       {.approvatoGruppo17 = true,
                        .approvatoGruppo17Direttiva1 = pg.modello.approvatoGruppo17Direttiva1,
                        .riconosciutoNulloDaLire = true,
                        .strutturaDellaDirettiva = false});
    const double totApprovato = totali.approvato;
    const double totDichiarato = totali.dichiarato;
    const double totRiconosciuto = totali.riconosciuto;

    // A model that keeps the blocks below the table whole moves the totals
    // row to a new sheet as a row.
    if (pg.modello.blocchiInteriNelFoglio && saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata))
        kl::printer().setCurrentY(kYInizioSez1);
    stampaTotaliSpesaSez1(pg, totApprovato, totDichiarato, totRiconosciuto, pg.riconosciutoVisibile);
}

void spazioFunzionari(Intervento& pg) {
    const double riga = kl::printer().textHeight();
    saltoSeBloccoOltreSez1(pg, 1.5 * kTwipsPerCm + 100 + 3 * riga);
    apriSpazioFunzionariSez1(pg);
    stampaTitoliEsitiSez1(pg);
    pg.y += 0.6 * kTwipsPerCm;
    stampaPuntiniEsitiSez1(pg);
}

}  // namespace

void StampaSez1Intervento(R1PageState& stato, const OpzioniSez1Intervento& opzioni) {
    if (!stato.rsStampa) throw kl::AppError(91, kl::standardErrorDescription(91));
    Intervento pg(stato, opzioni);
    pg.id = static_cast<qint32>(CampoInNumero(stato.rsStampa->field("Qry_Corsi_Componenti.IDAttivita")));
    pg.idPadre = static_cast<qint32>(CampoInNumero(stato.rsStampa->field("IdCorsoPadre")));
    pg.riconosciutoVisibile = riconosciutoVisibileSez1(stato.rsStampa->field("Certificato"));
    kl::Printer& p = kl::printer();

    // The headings, at the page's start and after its page breaks, keep the
    // state's table; the rows may have their own.
    std::optional<TavolaSez1> righeProprie;
    if (opzioni.fineRigheCm) {
        const double fine = stato.FineTabellaSez1;
        const bool colonna = stato.ColonnaIIRevisioneSez1;
        const QString primoGruppo = opzioni.modello.primoGruppo;
        const auto titoliAllievi = opzioni.modello.titoliAllievi;
        pg.modello.titoliColonne = [fine, colonna, primoGruppo](R1PageState& s, TitoliSez1 titoli) {
            TavolaSez1 testate(s, fine, colonna);
            StampaTitoliColonneSez1(s, titoli == TitoliSez1::ConDurata, primoGruppo);
        };
        pg.modello.titoliAllievi = [fine, colonna, titoliAllievi](R1PageState& s, double y) {
            TavolaSez1 testate(s, fine, colonna);
            if (titoliAllievi)
                titoliAllievi(s, y);
            else
                StampaAllieviPerSesso(s, y);
        };
    }

    apriPaginaSez1(stato, 0);
    auto corso = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM Corsi WHERE IDAttivita = %1 AND "
                                                           "TipoAttivita = 'I'")
                                                .arg(pg.id));
    StampaTestataSez1Intervento(stato);
    StampaTitoliColonneSez1(stato, true, opzioni.modello.primoGruppo);
    if (opzioni.fineRigheCm) righeProprie.emplace(stato, *opzioni.fineRigheCm, false);
    pg.y = kYInizioSez1;
    if (corso->eof()) throw kl::AppError(3021, kl::dbErrorDescription(kl::dberr::NoCurrentRecord));
    righeOreEAllievi(pg, *corso);
    rigaValoreAtteso(pg, *corso);
    corso.reset();

    righeSpesa(pg);
    saltoSeBloccoOltreSez1(pg, 850.5 + 2 * p.textHeight() + 567);
    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY() + 850.5, 567);
    spazioFunzionari(pg);
    if (opzioni.modello.notaDecurtazione && RicavaDecurtazioneParametro(pg.id) == QLatin1String("S"))
        stampaNotaDecurtazioneSez1();
    chiudiFoglioSez1(pg);
}
