#include "rendiconto/review/ReviewStamps.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/RecordQueries.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace review_stamps {

void esegui(const QString& sql) {
    kl::Database& vx = databaseAperto(g_cnVX7310);
    kl::Transaction transazione(vx);
    vx.execute(sql, kl::FailOnError);
    transazione.commit();
}

// The dossier's quote shares with their receipts, as the completeness rules
// join them.
QString quoteDellaPratica(const QString& NumPratica) {
    return QStringLiteral(
               "SELECT GiustifCorsi.CodGiustificativo FROM (ElencoGiustif INNER JOIN GiustifCorsi ON "
               "(ElencoGiustif.ProgrGiustificativo = GiustifCorsi.ProgrGiustificativo) AND "
               "(ElencoGiustif.Operatore = GiustifCorsi.Operatore) AND (ElencoGiustif.GrupOpe = "
               "GiustifCorsi.GrupOpe)) INNER JOIN Corsi ON GiustifCorsi.IdAttivita = Corsi.IdAttivita "
               "WHERE Corsi.NumPratica = ") +
           sqlTesto(NumPratica);
}

}  // namespace review_stamps

void ImpostaVidimazione(const ChiaveGiustificativo& g, bool vidimato) {
    review_stamps::esegui(QStringLiteral("UPDATE ElencoGiustif SET DocumentoVidimato = ") +
                          (vidimato ? QStringLiteral("True") : QStringLiteral("False")) +
                          QStringLiteral(" WHERE GrupOpe = ") + sqlTesto(g.GrupOpe) +
                          QStringLiteral(" AND Operatore = ") + QString::number(g.Operatore) +
                          QStringLiteral(" AND ProgrGiustificativo = ") + sqlTesto(g.ProgrGiustificativo) +
                          QStringLiteral(" AND AnnualitaCif = ") + sqlTesto(g.AnnualitaCIF));
}

void VidimaGiustificativiGriglia(const SelezioneQuoteParte& selezione) {
    review_stamps::esegui(QStringLiteral("UPDATE ElencoGiustif SET DocumentoVidimato = True WHERE EXISTS (SELECT * "
                                         "FROM GiustifCorsi WHERE ") +
                          CondizioneVista(selezione, QStringLiteral("GiustifCorsi")) +
                          QStringLiteral(" AND GiustifCorsi.GrupOpe = ElencoGiustif.GrupOpe AND GiustifCorsi.Operatore "
                                         "= ElencoGiustif.Operatore AND GiustifCorsi.ProgrGiustificativo = "
                                         "ElencoGiustif.ProgrGiustificativo AND GiustifCorsi.AnnualitaCIF = "
                                         "ElencoGiustif.AnnualitaCif)"));
}

bool ControllaCompilazioneQuoteParte(const QString& NumPratica) {
    const QString quote = review_stamps::quoteDellaPratica(NumPratica);
    const QList<QPair<QString, QString>> regole{
        {QStringLiteral(" AND ElencoGiustif.DocumentoVidimato = False AND ElencoGiustif.ProgrGiustificativo <> "
                        "'000000'"),
         QStringLiteral("Non tutti i giustificativi collegati alla pratica risultano vidimati.")},
        {QStringLiteral(" AND GiustifCorsi.RiconosciutoQuotaParte IS NULL"),
         QStringLiteral("Esistono quote parte legate alla pratica per le quali non è stato indicato l'importo "
                        "riconosciuto.")},
        {QStringLiteral(" AND GiustifCorsi.ProgrGiustificativo = '000000' AND GiustifCorsi.TotDocumentiCif IS NULL"),
         QStringLiteral("Sulla pratica esistono quote parte di tipo CIF per le quali non è stato indicato il numero "
                        "di documenti CIF.")},
    };
    bool completa = true;
    for (const auto& [condizione, messaggio] : regole) {
        if (!EsistonoRecordVX7310(quote + condizione)) continue;
        kl::MsgBox(messaggio);
        completa = false;
    }
    return completa;
}

void AzzeraRiconosciutoGiustificativo(const QString& ProgrGiustificativo, const QString& NumPratica) {
    review_stamps::esegui(
        QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 0 WHERE ProgrGiustificativo = ") +
        sqlTesto(ProgrGiustificativo) +
        QStringLiteral(" AND IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(NumPratica) +
        QStringLiteral(")"));
}
