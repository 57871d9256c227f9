#include "UnlockFixture.h"

#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "platform/db/Database.h"
#include "rendiconto/unlock/UnlockRequest.h"

#include <QUrl>

using kl::test::ScriptedReply;

void FinestraSbloccoDiProva::aggiorna() { locale = CaricaUltimaRichiesta(); }

UnlockFixture::UnlockFixture() {
    dossier.addFinalReport();
    // Another dossier's course, locked, with a flat-rate CIF share: no
    // unlock of this dossier touches it.
    auto altra = dossier.addActivity({.idAttivita = 2001, .denCorso = "Altra pratica"});
    altra.local.set("NumPratica", "2009/9999");
    altra.receipts.set("NumPratica", "2009/9999");
    dossier.addFlatRateCifShare(2001, 100);
    impostaVersioneProgramma({6, 4, 9});
}

UnlockFixture::~UnlockFixture() {
    resetVersioneProgramma();
    if (g_dbVX7310) g_dbVX7310->close();
    g_dbVX7310.reset();
}

void UnlockFixture::costruisciBloccata() {
    costruisci();
    services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                    ScriptedReply::text("RISPOSTA: OK;12345678901"));
    services.script(percorso("VERSIONE"), ScriptedReply::fields({"6.4.9", "6.4.9"}));
    sqlReceipts(
        "SELECT * INTO CopiaForfait FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND "
        "AnnualitaCIF = '0000'");
    blocca();
}

void UnlockFixture::blocca() {
    sql("DELETE * FROM SbloccoPratica");
    ristampa();
}

void UnlockFixture::ristampa() {
    sql("UPDATE Corsi SET RendicontoTrasmesso = True");
    sql("UPDATE Rendiconti SET DataStampa = '10/03/2010', DataRichiestaRevisore = '01/03/2010', "
        "ConsuntivoStampato = 'S', ConsuntivoTrasmesso = 'S'");
    const auto vx = program.openReceipts();
    vx->execute("DELETE * FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND AnnualitaCIF = '0000'",
                kl::FailOnError);
    vx->execute("INSERT INTO GiustifCorsi SELECT * FROM CopiaForfait", kl::FailOnError);
    vx->execute("UPDATE GiustifCorsi SET TXconR1 = True, ConsuntivoStampato = 'S', RevisoreRichiesto = 'S'",
                kl::FailOnError);
    g_RendicontoTrasmesso = g_ConsuntivoStampato = g_ConsuntivoTrasmesso = g_RevisoreRichiesto = true;
}

void UnlockFixture::richiestaLocale(const QString& data, const QString& tipo, const QString& stato,
                                    const QString& motivazione) {
    const QStringList g = data.split('/');
    sql(QString("INSERT INTO SbloccoPratica (ConvChiaveUtente, DataRichiestaSblocco, TipologiaSblocco, StatoSblocco, "
                "Motivazione) VALUES ('%1', #%2/%3/%4#, '%5', '%6', '%7')")
            .arg(QString(g_NumPratica).replace("'", "''"), g[1], g[0], g[2], tipo, stato, motivazione));
}

QStringList UnlockFixture::richiesteLocali() {
    return rows(
        "SELECT DataRichiestaSblocco, TipologiaSblocco, StatoSblocco, DataSbloccoPratica, Motivazione "
        "FROM SbloccoPratica WHERE ConvChiaveUtente = '" +
        QString(g_NumPratica).replace("'", "''") + "' ORDER BY DataRichiestaSblocco");
}

QString UnlockFixture::statoLocale() {
    const QStringList corsi =
        rows("SELECT Count(*) FROM Corsi WHERE NumPratica = '2009/1234' AND RendicontoTrasmesso = True");
    const QStringList rendiconti = rows(
        "SELECT DataStampa, DataRichiestaRevisore, ConsuntivoStampato, ConsuntivoTrasmesso FROM Rendiconti "
        "WHERE NumPratica = '2009/1234'");
    return "trasmessi " + corsi.join(",") + " | " + rendiconti.join(",");
}

QString UnlockFixture::statoVX7310() {
    const auto vx = program.openReceipts();
    const QString quote = "FROM GiustifCorsi WHERE IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ";
    const auto conta = [&](const QString& pratica, const QString& condizione) {
        return rowsOf(*vx, "SELECT Count(*) " + quote + "'" + pratica + "') AND " + condizione).join("");
    };
    return "TX " + conta("2009/1234", "TXconR1 = True") + ", stampato " +
           conta("2009/1234", "ConsuntivoStampato = 'S'") + ", revisore " +
           conta("2009/1234", "RevisoreRichiesto = 'S'") + ", forfait " +
           conta("2009/1234", "ProgrGiustificativo = '000000' AND AnnualitaCIF = '0000'") + ", quote " +
           conta("2009/1234", "True") + " | altra pratica forfait " +
           conta("2009/9999", "ProgrGiustificativo = '000000' AND AnnualitaCIF = '0000'");
}
