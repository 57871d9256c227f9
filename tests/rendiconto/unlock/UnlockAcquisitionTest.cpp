// The acquisition of an authorised unlock: the local reset of each type on
// both databases, the acquisition as the central record decides it, a
// reset that fails and the next acquisition that completes it, and the
// receipts database held by another workstation.

#include "UnlockFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/TextProcedures.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "receipts/ReceiptsLink.h"
#include "rendiconto/unlock/UnlockReset.h"
#include "support/fixtures/OtherWorkstation.h"

#include <sqlite3.h>

namespace {

using kl::test::ReceivedRequest;
using kl::test::ScriptedReply;

const QString kBloccata = "trasmessi 3 | 10/03/2010|01/03/2010|S|S";
const QString kBloccataVX = "TX 5, stampato 5, revisore 5, forfait 1, quote 5 | altra pratica forfait 1";

ScriptedReply recordCentrale(const QByteArray& data, const QByteArray& tipo, const QByteArray& stato,
                             const QByteArray& dataSblocco = "") {
    return ScriptedReply::record({"S", data, tipo, stato, "20/03/2009", dataSblocco, "Errore+di+importo"});
}

class UnlockAcquisitionTest : public UnlockFixture {
protected:
    UnlockAcquisitionTest() { costruisciBloccata(); }

    // The first question answered OK and the version message.
    void expectInizio() {
        dialogs
            .expectMessage(
                "Attivazione collegamento con Internet.\r\nProcedere solo dopo aver aperto la "
                "connessione \r\ncon il vostro Provider")
            .withTitle("Scarico Dati")
            .withIcon(kl::Icon::Information)
            .withButtons(kl::Buttons::OkCancel)
            .answer(kl::Answer::Ok);
        dialogs.expectMessageContaining("è aggiornata alla versione piu' recente").withTitle("Controllo Versione");
    }
    // The state-3 writes posted to the central archive.
    QList<ReceivedRequest> scritture() const {
        QList<ReceivedRequest> w;
        for (const ReceivedRequest& r : services.requests())
            if (r.servicePath == scrivi().toLatin1()) w << r;
        return w;
    }
    void acquisisci(const QString& tipo) {
        sblocco.aggiorna();
        AcquisisciSblocco(sblocco, tipo);
    }
    // A receipts-database statement of the reset fails while the trigger is there.
    void bloccaCancellazioniVX7310(bool blocca) {
        const auto vx = program.openReceipts();
        const char* sql = blocca ? "CREATE TRIGGER NoDelete BEFORE DELETE ON GiustifCorsi BEGIN "
                                   "SELECT RAISE(ABORT, 'cancellazione rifiutata'); END"
                                 : "DROP TRIGGER NoDelete";
        ASSERT_EQ(sqlite3_exec(vx->core()->handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
};

TEST_F(UnlockAcquisitionTest, TheResetOfEachTypeOnBothDatabasesAndInMemory) {
    struct Case {
        const char* tipo;
        const char* autocertificato;
        QString locale;
        QString vx;
        bool rendicontoTrasmesso, consuntivoStampato, consuntivoTrasmesso, revisoreRichiesto;
        QString titolo, messaggio;
    };
    const Case cases[] = {
        {"RE", "S", "trasmessi 0 | |01/03/2010|S|S",
         "TX 0, stampato 5, revisore 5, forfait 1, quote 5 | altra pratica forfait 1", false, true, true, true,
         "Sblocco RE", "Sblocco del Rendiconto effettuato"},
        {"RC", "S", "trasmessi 0 | ||N|N", "TX 0, stampato 0, revisore 0, forfait 0, quote 4 | altra pratica forfait 1",
         false, false, false, false, "Sblocco RC", "Sblocco del Rendiconto e del Consuntivo effettuati"},
        {"CO", "S", "trasmessi 3 | 10/03/2010||N|N",
         "TX 4, stampato 0, revisore 0, forfait 0, quote 4 | altra pratica forfait 1", true, false, false, false,
         "Sblocco CO", "Sblocco del Consuntivo effettuato"},
        // Not self-certified: the stored data as after "RC", the final
        // report's flag in memory kept.
        {"CO", "N", "trasmessi 0 | ||N|N", "TX 0, stampato 0, revisore 0, forfait 0, quote 4 | altra pratica forfait 1",
         true, false, false, false, "Sblocco CO", "Sblocco del Consuntivo effettuato"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.autocertificato);
        blocca();
        g_Autocertificato = c.autocertificato;
        ApriDbVX7310();
        dialogs.expectMessage(c.messaggio).withTitle(c.titolo).withIcon(kl::Icon::Information);
        EXPECT_EQ(ApplicaSblocco(c.tipo, QDate(2009, 1, 15)), EsitoSblocco::Applicato);
        dialogs.verify();
        ChiudiDbVX7310();
        EXPECT_EQ(statoLocale(), c.locale);
        EXPECT_EQ(statoVX7310(), c.vx);
        EXPECT_EQ(g_RendicontoTrasmesso, c.rendicontoTrasmesso);
        EXPECT_EQ(g_ConsuntivoStampato, c.consuntivoStampato);
        EXPECT_EQ(g_ConsuntivoTrasmesso, c.consuntivoTrasmesso);
        EXPECT_EQ(g_RevisoreRichiesto, c.revisoreRichiesto);
        EXPECT_EQ(rows("SELECT Count(*) FROM Corsi WHERE NumPratica = '2009/9999' AND RendicontoTrasmesso = True"),
                  QStringList{"1"})
            << "another dossier stays locked";
    }
    ApriDbVX7310();
    const auto mostrati = dialogs.shown().size();
    EXPECT_EQ(ApplicaSblocco("XX", QDate(2009, 1, 15)), EsitoSblocco::TipoSconosciuto);
    EXPECT_EQ(dialogs.shown().size(), mostrati);
    EXPECT_EQ(statoVX7310(), "TX 0, stampato 0, revisore 0, forfait 0, quote 4 | altra pratica forfait 1");
}

TEST_F(UnlockAcquisitionTest, TheCentralRecordDecides) {
    struct Case {
        const char* nome;
        QString locale;                // the local request: date|type|state
        QList<ScriptedReply> letture;  // the central reads in order
        QStringList messaggi;          // a part of each message after the version's, in order
        QStringList righe;             // the local requests afterwards
        bool scritto;                  // state 3 written centrally
        bool sbloccata;                // the reset was made
    };
    const QString n = "Per la pratica 2009/1234";
    const Case cases[] = {
        {"central request earlier: the local one is removed",
         "02/03/2009|RE|2",
         {recordCentrale("15/01/2009", "RE", "2")},
         {"La richiesta in corso di elaborazione non è presente negli archivi centrali."},
         {},
         false,
         false},
        {"no central request: the local one is removed",
         "02/03/2009|RE|1",
         {ScriptedReply::text("#S#,##,##,##,#20/03/2009#,##,##")},
         {"(Se necessario, procedere all'invio di una nuova richiesta)."},
         {},
         false,
         false},
        {"central type differs: aligned",
         "15/01/2009|CO|1",
         {recordCentrale("15/01/2009", "RE", "2")},
         {n + "\r\n la tipologia di sblocco richiesta risulta essere\r\ndi tipo RE\r\ncon data 15/01/2009\r\n (i "
              "dati non corrispondo a quelli locali).\r\nVerrà effettuato l'allineamento della base dati."},
         {"15/01/2009|RE|2|<null>|Errore+di+importo"},
         false,
         false},
        {"state 1: not yet authorised",
         "15/01/2009|RE|1",
         {recordCentrale("15/01/2009", "RE", "1")},
         {n + "\r\n la richiesta di sblocco\r\nnon è ancora stata autorizzata \r\nRiprovare in seguito."},
         {"15/01/2009|RE|1|<null>|Motivo+locale"},
         false,
         false},
        {"state 3 while the local row was never authorised: aligned, nothing reset",
         "15/01/2009|RE|1",
         {recordCentrale("15/01/2009", "RE", "3", "16/01/2009")},
         {n + "\r\n la richiesta di sblocco\r\nrisulta essere già stata effettuata.E' necessario richiederne una "
              "nuova."},
         {"15/01/2009|RE|3|<null>|Errore+di+importo"},
         false,
         false},
        {"state 4: its description, nothing recorded",
         "15/01/2009|RC|1",
         {recordCentrale("15/01/2009", "RC", "4")},
         {n + "\r\n la richiesta di sblocco\r\nRICHIESTA SBLOCCO ANNULLATA"},
         {"15/01/2009|RC|1|<null>|Motivo+locale"},
         false,
         false},
        {"state 5: refused, the request date as unlock date",
         "15/01/2009|CO|2",
         {recordCentrale("15/01/2009", "CO", "5")},
         {n + "\r\n la richiesta di sblocco\r\nè stata rifiutata."},
         {"15/01/2009|CO|5|15/01/2009|Errore+di+importo"},
         false,
         false},
        {"state 2: written 3, read back, reset",
         "15/01/2009|RE|2",
         {recordCentrale("15/01/2009", "RE", "2"), recordCentrale("15/01/2009", "RE", "3", "20/03/2009")},
         {"Sblocco del Rendiconto effettuato"},
         {"15/01/2009|RE|3|<null>|Errore+di+importo"},
         true,
         true},
        {"a later central request is the one processed",
         "15/01/2009|RE|2",
         {recordCentrale("02/03/2009", "RE", "2"), recordCentrale("02/03/2009", "RE", "3")},
         {"Sblocco del Rendiconto effettuato"},
         {"15/01/2009|RE|2|<null>|Motivo+locale", "02/03/2009|RE|3|<null>|Errore+di+importo"},
         true,
         true},
        {"the write not taken: nothing reset",
         "15/01/2009|RE|2",
         {recordCentrale("15/01/2009", "RE", "2"), recordCentrale("15/01/2009", "RE", "2")},
         {"L'operazione di aggiornamento dell'archivio centrale non è riuscita."},
         {"15/01/2009|RE|2|<null>|Motivo+locale"},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        blocca();
        const QStringList l = c.locale.split('|');
        richiestaLocale(l[0], l[1], l[2], "Motivo+locale");
        services.rescript(leggi(), c.letture.first());
        for (qsizetype i = 1; i < c.letture.size(); ++i) services.script(leggi(), c.letture[i]);
        services.rescript(scrivi(), ScriptedReply::text("Scrittura effettuata"));
        services.clearRequests();

        expectInizio();
        for (const QString& m : c.messaggi) dialogs.expectMessageContaining(m);
        acquisisci(l[1]);
        dialogs.verify();
        EXPECT_EQ(richiesteLocali(), c.righe);
        EXPECT_EQ(scritture().size(), c.scritto ? 1 : 0);
        if (c.scritto) {
            EXPECT_EQ(scritture().first().query, "gruppo=A&codice=417&pratica=2009/1234&data=" +
                                                     FormattaDataPerServer(c.righe.last().left(10)).toLatin1() +
                                                     "&operazione=UPDATE&tipo=RE&stato=3&motivo=&brina_id=12345678901");
        }
        EXPECT_EQ(statoLocale() == kBloccata, !c.sbloccata);
        EXPECT_EQ(g_dbVX7310 == nullptr, c.sbloccata) << "the receipts database is let go once the unlock is done";
        EXPECT_EQ(g_cnVX7310, nullptr);
        if (g_dbVX7310) ChiudiDbVX7310();
    }
}

TEST_F(UnlockAcquisitionTest, AFailedResetLeavesBothDatabasesAndTheNextAcquisitionCompletesIt) {
    g_Autocertificato = "S";
    richiestaLocale("15/01/2009", "CO", "1", "Motivo+locale");
    services.rescript(leggi(), recordCentrale("15/01/2009", "CO", "2"));
    services.script(leggi(), recordCentrale("15/01/2009", "CO", "3"));
    services.rescript(scrivi(), ScriptedReply::text("Scrittura effettuata"));
    bloccaCancellazioniVX7310(true);

    expectInizio();
    dialogs
        .expectMessageContaining(
            "Per la pratica 2009/1234 lo sblocco è stato autorizzato e registrato negli archivi "
            "centrali,\r\nma non è stato possibile applicarlo agli archivi locali (")
        .withTitle("Sblocco pratica: Anomalia nell'aggiornamento dei dati locali.")
        .withIcon(kl::Icon::Critical);
    acquisisci("CO");
    dialogs.verify();
    EXPECT_EQ(statoLocale(), kBloccata) << "the local statements that ran are undone";
    EXPECT_EQ(statoVX7310(), kBloccataVX) << "the receipts statements that ran are undone";
    EXPECT_TRUE(g_ConsuntivoStampato && g_RevisoreRichiesto);
    EXPECT_EQ(richiesteLocali(), QStringList{"15/01/2009|CO|2|<null>|Errore+di+importo"})
        << "the request is recorded as authorised, not carried out";
    EXPECT_EQ(scritture().size(), 1);

    // The central archive now says "3": the next acquisition applies the
    // reset instead of calling the request already done.
    bloccaCancellazioniVX7310(false);
    expectInizio();
    dialogs.expectMessage("Sblocco del Consuntivo effettuato").withTitle("Sblocco CO");
    acquisisci("CO");
    dialogs.verify();
    EXPECT_EQ(statoLocale(), "trasmessi 3 | 10/03/2010||N|N");
    EXPECT_EQ(statoVX7310(), "TX 4, stampato 0, revisore 0, forfait 0, quote 4 | altra pratica forfait 1");
    EXPECT_EQ(richiesteLocali(), QStringList{"15/01/2009|CO|3|<null>|Errore+di+importo"});
    EXPECT_EQ(scritture().size(), 1) << "nothing written centrally the second time";
    EXPECT_FALSE(g_ConsuntivoStampato || g_RevisoreRichiesto);
    EXPECT_EQ(g_dbVX7310, nullptr);

    // Once recorded as carried out, a further acquisition only aligns.
    expectInizio();
    dialogs.expectMessageContaining("risulta essere già stata effettuata.");
    acquisisci("CO");
    dialogs.verify();
}

TEST_F(UnlockAcquisitionTest, AResetCompletedOnceIsNeverRepeatedOnANewPrint) {
    g_Autocertificato = "S";
    richiestaLocale("15/01/2009", "CO", "1", "Motivo+locale");
    services.rescript(leggi(), recordCentrale("15/01/2009", "CO", "2"));
    services.script(leggi(), recordCentrale("15/01/2009", "CO", "3"));
    services.rescript(scrivi(), ScriptedReply::text("Scrittura effettuata"));
    const auto bloccaAggiornamentiRichieste = [](bool blocca) {
        const char* sql = blocca ? "CREATE TRIGGER NoUpdate BEFORE UPDATE ON SbloccoPratica BEGIN "
                                   "SELECT RAISE(ABORT, 'modifica rifiutata'); END"
                                 : "DROP TRIGGER NoUpdate";
        ASSERT_EQ(sqlite3_exec(g_dbKL5500->core()->handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
    };

    // The reset fails after the central write.
    bloccaCancellazioniVX7310(true);
    expectInizio();
    dialogs.expectMessageContaining("ma non è stato possibile applicarlo agli archivi locali");
    acquisisci("CO");
    dialogs.verify();
    bloccaCancellazioniVX7310(false);

    // The next acquisition completes the reset, but the local row cannot
    // be aligned and stays "2".
    bloccaAggiornamentiRichieste(true);
    expectInizio();
    dialogs.expectMessage("Sblocco del Consuntivo effettuato").withTitle("Sblocco CO");
    dialogs.expectMessageContaining("L'operazione di allineamento dei dati non è andata a buon fine.")
        .withIcon(kl::Icon::None);
    acquisisci("CO");
    dialogs.verify();
    bloccaAggiornamentiRichieste(false);
    ASSERT_EQ(statoLocale(), "trasmessi 3 | 10/03/2010||N|N");
    ASSERT_EQ(richiesteLocali(), QStringList{"15/01/2009|CO|2|<null>|Errore+di+importo"});

    // A new definitive print with its auditor request, then the same
    // request acquired again: only the local row is aligned.
    ristampa();
    expectInizio();
    dialogs.expectMessageContaining("risulta essere già stata effettuata.E' necessario richiederne una nuova.");
    acquisisci("CO");
    dialogs.verify();
    EXPECT_EQ(statoLocale(), kBloccata) << "the print and the auditor request stay";
    EXPECT_EQ(statoVX7310(), kBloccataVX) << "the flat-rate CIF quote shares stay";
    EXPECT_TRUE(g_ConsuntivoStampato && g_RevisoreRichiesto);
    EXPECT_EQ(richiesteLocali(), QStringList{"15/01/2009|CO|3|<null>|Errore+di+importo"});
    EXPECT_EQ(scritture().size(), 1) << "state 3 written centrally once";
}

TEST_F(UnlockAcquisitionTest, ALocalRowThatCannotBeRemovedIsReported) {
    richiestaLocale("02/03/2009", "RE", "2");
    services.rescript(leggi(), recordCentrale("15/01/2009", "RE", "2"));
    ASSERT_EQ(sqlite3_exec(g_dbKL5500->core()->handle(),
                           "CREATE TRIGGER NoDelete BEFORE DELETE ON SbloccoPratica BEGIN "
                           "SELECT RAISE(ABORT, 'cancellazione rifiutata'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    expectInizio();
    dialogs.expectMessageContaining("La richiesta in corso di elaborazione non è presente negli archivi centrali.");
    dialogs.expectMessageContaining("Non è stato possibile rimuovere la richiesta dall'archivio locale (3000 - ")
        .withTitle("Controllo coerenza dati.")
        .withIcon(kl::Icon::Information);
    acquisisci("RE");
    dialogs.verify();
    EXPECT_EQ(richiesteLocali(), QStringList{"02/03/2009|RE|2|<null>|Errore+di+importo"});
    EXPECT_EQ(statoLocale(), kBloccata);
}

TEST_F(UnlockAcquisitionTest, RefusedWhileAnotherWorkstationHoldsTheReceiptsDatabase) {
    richiestaLocale("15/01/2009", "RE", "2");
    services.rescript(leggi(), recordCentrale("15/01/2009", "RE", "2"));
    g_cnVX7310->close();
    g_cnVX7310.reset();
    services.clearRequests();
    {
        kl::test::OtherWorkstation altra(g_PathMdbVX7310, program.receiptsPassword());
        dialogs.expectMessageContaining("Attivazione collegamento con Internet.").answer(kl::Answer::Ok);
        dialogs
            .expectMessage(
                righeMessaggio({"Attenzione: altri utenti sono connessi alla base dati di VX7310.",
                                "Durante l'aggiornamento dei dati nessuna altra postazione deve essere connessa.",
                                "Chiudere tutti gli accessi da VX7310 e ritentare l'operazione."}))
            .withTitle("VX7310 - Elaborazione Dati.");
        dialogs
            .expectMessage(
                "Per poter consentire le operazioni di aggiornamento degli archivi, nessun altro utente "
                "deve essere connesso alla base dati di VX7310.")
            .withTitle("Altri utenti connessi a VX7310 operazione non consentita.")
            .withIcon(kl::Icon::Information);
        acquisisci("RE");
        dialogs.verify();
    }
    EXPECT_TRUE(services.requests().isEmpty()) << "no service is called";
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_EQ(statoLocale(), kBloccata);
    EXPECT_EQ(richiesteLocali(), QStringList{"15/01/2009|RE|2|<null>|Errore+di+importo"});

    // Cancel at the first question: nothing opened, nothing called.
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.").answer(kl::Answer::Cancel);
    acquisisci("RE");
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_EQ(g_dbVX7310, nullptr);
}

TEST_F(UnlockAcquisitionTest, TheReceiptsDatabaseIsHeldFromTheExclusiveCheckToTheEnd) {
    richiestaLocale("15/01/2009", "RE", "2");
    services.rescript(leggi(), recordCentrale("15/01/2009", "RE", "1"));
    expectInizio();
    dialogs.expectMessageContaining("non è ancora stata autorizzata");
    acquisisci("RE");
    dialogs.verify();
    ASSERT_NE(g_dbVX7310, nullptr) << "held while the request waits for its authorisation";
    EXPECT_TRUE(g_dbVX7310->options().exclusive);
    EXPECT_EQ(g_cnVX7310, nullptr);
    EXPECT_THROW({ kl::test::OtherWorkstation altra(g_PathMdbVX7310, program.receiptsPassword()); },
                 std::runtime_error);
    ChiudiBaseDatiVX7310();
    EXPECT_EQ(g_dbVX7310, nullptr);
    ChiudiBaseDatiVX7310();
}

}  // namespace
