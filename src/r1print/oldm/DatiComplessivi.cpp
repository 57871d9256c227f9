#include "r1print/oldm/DatiComplessivi.h"

#include "r1print/oldm/RendicontiPrimitives.h"
#include "r1print/oldm/Sez1Intestazioni.h"
#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/current/OverallDataPage.h"
#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1ApprovedBudgets.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PagePrimitives.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

const QString kCinque = QString(5, QLatin1Char(' '));

const kl::Recordset& totale(const std::unique_ptr<kl::Recordset>& rs) {
    if (!rs) throw kl::AppError(91, QStringLiteral("Object variable or With block variable not set"));
    return *rs;
}

// A figure five wide: blanks for Null, a longer one unpadded.
QString cinque(const kl::Variant& valore) { return valore.isNull() ? kCinque : numeroSez1(valore, 5); }

QString queryMaturato() {
    return QStringLiteral(
               "SELECT QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione, Sum(QryMacrovoci.Tot_Spesa) AS "
               "SommaDiTot_Spesa FROM QryMacrovoci INNER JOIN Corsi ON QryMacrovoci.IdAttivita = Corsi.IdAttivita "
               "WHERE Corsi.GrupOpe = %1 AND Corsi.Operatore = %2 AND Corsi.AnnGest = %3 AND Corsi.NumPratica = %4 "
               "AND Corsi.Rendicontato = 'S' AND ")
               .arg(sqlTesto(g_GrupOpe))
               .arg(g_Operatore)
               .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica)) +
           AccorpamentoDatiComplessivi() +
           QStringLiteral(
               " GROUP BY QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione ORDER BY "
               "QryMacrovoci.Cod_Gruppo_M");
}

void bloccoSpesa(PaginaSez1& pg, bool visibile) {
    kl::Printer& p = kl::printer();
    apriSpesaSez1(pg);
    RicostruisciPreventiviPratica(pg.stato);
    auto maturati = snapshotAperto(g_dbKL5500, queryMaturato());
    auto dichiarati =
        snapshotAperto(g_dbKL5500, QueryImportiDatiComplessivi(QStringLiteral("Consuntivi"),
                                                               QStringLiteral("Corsi.Rendicontato = 'S'")));
    auto riconosciuti =
        snapshotAperto(g_dbKL5500, QueryImportiDatiComplessivi(QStringLiteral("Riconosciuti"),
                                                               QStringLiteral("Corsi.Certificato = 'S'")));
    pg.y = p.currentY() + 0.2 * kTwipsPerCm;
    double totMaturato = 0;
    double totDichiarato = 0;
    double totRiconosciuto = 0;
    for (; !dichiarati->eof(); dichiarati->moveNext()) {
        saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata);
        const int gruppo = static_cast<int>(CampoInNumero(dichiarati->field("Cod_Gruppo_M")));
        const bool conMaturato = cercaGruppoSez1(*maturati, gruppo);
        QString maturato = QStringLiteral(" ");
        if (conMaturato && !maturati->field("SommaDiTot_Spesa").isNull()) {
            if (g_CodDiret != 1 && gruppo == 17) {
                maturato = QStringLiteral(" approvato ");
            } else {
                const ImportoStampato stampato =
                    importoStampato(CampoInNumero(maturati->field("SommaDiTot_Spesa")), QStringLiteral("###,##0.00"));
                totMaturato += stampato.valore;
                maturato = QStringLiteral("E.  ") + stampato.testo;
            }
        }
        // A group without its accrued row still names itself.
        const QString descrizione = conMaturato ? CampoInStringa(maturati->field("Descrizione"), QStringLiteral("str"))
                                                : DescrizioneMacrovoceDatiComplessivi(gruppo);
        cellaSez1(pg, 0.7, descrizione.left(20), true);
        cellaSez1(pg, 4.8, CompletaConSpazi(maturato, 18), true);
        cellaSez1(pg, 10.5, CellaImportoDatiComplessivi(*dichiarati, totDichiarato), true);
        // The recognised row of the same macro-item, wherever it stands.
        if (visibile && cercaGruppoSez1(*riconosciuti, gruppo) && !riconosciuti->field("SommaDiTotale_Spesa").isNull())
            cellaSez1(pg, 16.2, CellaImportoDatiComplessivi(*riconosciuti, totRiconosciuto), true);
        else
            cellaSez1(pg, 15.5, kPuntiniSpesaSez1, true);
        pg.y += kPassoSez1;
    }

    if (PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica)) {
        stampaAltroCofinanziamento(pg.stato,
                                   CampoInNumero(snapshotAperto(g_dbKL5500,
                                                                QStringLiteral("SELECT Sum(AltroCof) FROM AziendeCorsi "
                                                                               "WHERE StatoAvanzamento = 60 AND "
                                                                               "IDATTIVITA IN (SELECT IdAttivita FROM "
                                                                               "Corsi WHERE Corsi.NumPratica = ") +
                                                                    sqlTesto(g_NumPratica) + QStringLiteral(")"))
                                                     ->field(0)));
    }
    stampaTotaliSpesaSez1(pg, totMaturato, totDichiarato, totRiconosciuto, visibile && !NessunCorsoCertificato());
}

}  // namespace

void StampaDatiComplessivi(StatoRendiconti& stato) {
    kl::Printer& p = kl::printer();
    apriPaginaSez1(stato, -113.4);
    StampaTitoloDatiComplessivi(stato);
    StampaIntestazioneColonne(stato, true);
    // A continued page repeats the page's own title: it has no activity.
    PaginaSez1 pg = PaginaSez1Rendiconti(stato, StampaTitoloDatiComplessivi);
    pg.y = kYInizioSez1;
    const bool visibile = g_Autocertificato == QLatin1String("S");

    StampaOreDatiComplessivi(pg, visibile, [&] { cellaSez1(pg, 7.4, cinque(totale(stato.RsOre).field(0))); });
    StampaAllieviDatiComplessivi(pg, visibile, [&] {
        const kl::Recordset& allievi = totale(stato.RsAllievi);
        cellaSez1(pg, 7.4,
                  allievi.field(1).isNull()
                      ? kCinque
                      : numeroSez1(kl::Variant(CampoInNumero(allievi.field(0)) + CampoInNumero(allievi.field(1))), 5));
    });
    StampaValoreAttesoDatiComplessivi(pg, false);
    bloccoSpesa(pg, visibile);
    StampaContributiDatiComplessivi(stato);

    StampaFirmaSoggettoAttuatore(stato.OrigineX, p.currentY() + 850.5, 567);
    if (visibile) StampaFirmaRevisore(stato.OrigineX, p.currentY() + 850.5, 567);
    ChiudiPagina(stato);
}
