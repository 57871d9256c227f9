#include "RiconosciutoWindowFixture.h"
#include "../../../services/BothDatabasesPicture.h"
#include "../../../services/ServiceCallFixture.h"
#include "support/Regia.h"

#include "calc/ClientCompanyShares.h"
#include "core/cFileINI.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/db/Transaction.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceGlobals.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include <future>
#include <tuple>

#include <sqlite3.h>

namespace {

const char* kCompleta = "Per l'attività selezionata la scheda è stata compilata in modo completo.";
const char* kParziale =
    "Per l'attività selezionata la scheda NON è stata compilata in modo completo.\r\nIn seguito sarà necessario "
    "integrare i dati.";

// "Conferma" on activity 5001 with companies A and B (4 trainees approved,
// 3 at riconosciuto), its section-1 riconosciuto 100 euro on macro-item 50.
class RecognitionSaveTest : public RiconosciutoWindowFixture {
protected:
    void SetUp() override {
        RiconosciutoWindowFixture::SetUp();
        dueAziendeRiconosciute();
        sql("UPDATE Direttiva SET TotContrRiconosciuto = 'N'");
        apri();
    }
    static void conferma() { c<QPushButton>("CmdConfer")->click(); }
    // Work copies that pass every check: recognised amounts matching
    // section 1, co-financing 0, the shares computed from consuntivo, the
    // downloaded minimum percentages not above the companies'.
    void completa() {
        RiconosciutoWindowFixture::completa(QStringLiteral("100"));
        quote();
        sql("CREATE TABLE TempPercAzienda (IdAttivita LONG, AzIpAddress TEXT(20), AzCodice LONG, AzCompSubCodice "
            "LONG, PercMinPrivato DOUBLE)");
        sql(QStringLiteral("INSERT INTO TempPercAzienda VALUES (%1, 'A', 1, 0, 20)").arg(kAttivita));
        sql(QStringLiteral("INSERT INTO TempPercAzienda VALUES (%1, 'B', 1, 0, 20)").arg(kAttivita));
    }
    // The companies' shares as the save computes them, in the work copy.
    void quote() {
        AggTabQuoteRiconosciutoDaConsuntivo(kAttivita, "QuotePubblichePrivate60", "QuotePubblichePrivate40", "N");
        sql("UPDATE AziendeCorsi60_Provvi INNER JOIN QuotePubblichePrivate60 AS Q ON "
            "(AziendeCorsi60_Provvi.AzIpAddress "
            "= Q.AzIpAddress) SET AziendeCorsi60_Provvi.ContribPubblico = Q.QuotaPubblicaRiconosciuta, "
            "AziendeCorsi60_Provvi.ContribPrivato = Q.QuotaCofinanziamentoRiconosciuta, "
            "AziendeCorsi60_Provvi.CostoTotale = 1");
    }
    QStringList finali() {
        return rows(
                   "SELECT 'att', Cod_Gruppo_M, TotaleSpesa FROM RiconosciutiAttivita UNION ALL SELECT AzIpAddress, "
                   "Cod_Gruppo_M, TotaleSpesa FROM RiconosciutiAzienda ORDER BY 1, 2") +
               rows(
                   "SELECT StatoAvanzamento, AzIpAddress, NumAllievi, CofRedditoAllievi, AltroCof, CostoTotale, "
                   "PercMinPrivato, ContribPubblico, ContribPrivato FROM AziendeCorsi ORDER BY 1, 2") +
               rows("SELECT CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = 5001");
    }
    // A trigger that makes the statements it watches fail.
    static void blocca(const char* trigger) {
        ASSERT_EQ(sqlite3_exec(g_dbKL5500->core()->handle(), trigger, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    static bool aperta() { return Sez1_Riconosciuto_P_Committenti::isLoaded(); }
};

const QStringList kSalvato = {"A|50|0",
                              "A|51|0",
                              "att|50|100",
                              "att|51|0",
                              "B|50|0",
                              "B|51|0",
                              "18|A|4|<null>|<null>|<null>|20|<null>|<null>",
                              "18|B|4|<null>|<null>|<null>|20|<null>|<null>",
                              "40|A|2|<null>|<null>|<null>|20|100|20",
                              "40|B|2|<null>|<null>|<null>|20|100|20",
                              "60|A|3|0|0|1|20|40|10",
                              "60|B|3|0|0|1|20|40|10",
                              "S"};

TEST_F(RecognitionSaveTest, ACompleteSaveWritesTheFinalTablesAndCloses) {
    completa();
    dialogs.expectMessage(kCompleta).withTitle("Compilazione completata").withIcon(kl::Icon::Information);
    conferma();
    dialogs.verify();
    EXPECT_FALSE(aperta());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(finali(), kSalvato);
}

TEST_F(RecognitionSaveTest, OnlyAHigherDownloadedPercentageOfTheActivityIsRaised) {
    completa();
    // B's minimum above its percentage (stages 40 and 60 raised, 18 not);
    // A's below it; another activity's line does not count.
    sql("UPDATE TempPercAzienda SET PercMinPrivato = 25 WHERE AzIpAddress = 'B'");
    sql("UPDATE TempPercAzienda SET PercMinPrivato = 15 WHERE AzIpAddress = 'A'");
    sql("INSERT INTO TempPercAzienda VALUES (9999, 'Z', 1, 0, 50)");
    sql("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzGruppoOperatore, AzCodOperatore, "
        "StatoAvanzamento, AzIpAddress, AzCodice, AzCompSubCodice, PercMinPrivato) SELECT 9999, NumPratica, AnnGest, "
        "AzGruppoOperatore, AzCodOperatore, 40, 'Z', 1, 0, 30 FROM AziendeCorsi WHERE StatoAvanzamento = 40 AND "
        "AzIpAddress = 'A'");
    sql("UPDATE AziendeCorsi SET PercMinPrivato = 25 WHERE StatoAvanzamento = 40 AND AzIpAddress = 'B'");
    sql("UPDATE AziendeCorsi40_Provvi SET PercMinPrivato = 25 WHERE AzIpAddress = 'B'");
    dialogs.expectMessage(kCompleta);
    conferma();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT StatoAvanzamento, AzIpAddress, PercMinPrivato FROM AziendeCorsi ORDER BY 1, 2"),
              QStringList({"18|A|20", "18|B|20", "40|A|20", "40|B|25", "40|Z|30", "60|A|20", "60|B|25"}));
}

TEST_F(RecognitionSaveTest, SharesNotUpToDateAcceptedSavePartial) {
    completa();
    sql("UPDATE AziendeCorsi60_Provvi SET ContribPubblico = 41 WHERE AzIpAddress = 'B'");
    dialogs.expectMessageContaining("Non è stato effettuato il Ricalcolo dell'importo Riconosciuto.")
        .withTitle("Verifica Dati Aziende Committenti.")
        .answer(kl::Answer::Yes);
    dialogs.expectMessage(kParziale).withTitle("Salvataggio parziale.");
    conferma();
    dialogs.verify();
    EXPECT_FALSE(aperta());
    QStringList atteso = kSalvato;
    atteso[11] = "60|B|3|0|0|1|20|41|10";
    atteso[12] = "N";
    EXPECT_EQ(finali(), atteso);
}

// The co-financing limit always reports a company with income co-financing;
// only the "DEBUG" run mode may let the completeness pass over it.
TEST_F(RecognitionSaveTest, TheIncomeLimitLeavesTheSheetIncompleteButInTheDebugRunMode) {
    for (const auto& [modo, risposta, flag] :
         {std::tuple{"", kl::Answer::Yes, "N"}, std::tuple{"DEBUG", kl::Answer::No, "N"},
          std::tuple{"DEBUG", kl::Answer::Yes, "S"}}) {
        SCOPED_TRACE(modo);
        // Each save closes the window: opened again, its copies made anew.
        if (!aperta()) apri();
        completa();
        sql("UPDATE AziendeCorsi60_Provvi SET CofRedditoAllievi = 5 WHERE AzIpAddress = 'B'");
        quote();
        g_ModoEsecuzione = QLatin1String(modo);
        dialogs.expectMessageContaining("Procedere comunque nel salvataggio?")
            .withTitle("Controllo dati.")
            .answer(kl::Answer::Yes);
        if (g_ModoEsecuzione == QLatin1String("DEBUG"))
            dialogs.expectMessageContaining("Ai fini del test considerare il controllo superato?")
                .withTitle("Scelta operabile solo da Debug")
                .answer(risposta);
        dialogs.expectMessage(QLatin1String(flag) == QLatin1String("S") ? kCompleta : kParziale);
        conferma();
        dialogs.verify();
        EXPECT_EQ(finali().last(), flag);
        EXPECT_EQ(rows("SELECT CofRedditoAllievi FROM AziendeCorsi WHERE StatoAvanzamento = 60 AND AzIpAddress = 'B'"),
                  QStringList({"5"}));
    }
    g_ModoEsecuzione.clear();
}

TEST_F(RecognitionSaveTest, AFailureAtTheLastStatementLeavesEveryFinalTableAsItWas) {
    completa();
    const QStringList prima = finali();
    blocca(
        "CREATE TRIGGER NoFlag BEFORE UPDATE OF CommittentiGestitiRicon ON Corsi BEGIN SELECT RAISE(ABORT, "
        "'flag rifiutato'); END");
    dialogs.expectMessageContaining("CmdConfer_Click - ").withIcon(kl::Icon::Critical);
    conferma();
    dialogs.verify();
    EXPECT_TRUE(aperta());
    EXPECT_EQ(finali(), prima);
    EXPECT_EQ(rows("SELECT Count(*) FROM RiconosciutiAzienda_Provvi"), QStringList({"4"}));
}

// Each step that stops the save: what it shows, how it is answered, and
// that nothing is written and the window stays open.
TEST_F(RecognitionSaveTest, EachCheckThatStopsTheSaveWritesNothing) {
    struct Caso {
        const char* nome;
        const char* modifica;
        const char* messaggio;
        const char* titolo;
        bool domanda;
        bool scheda;  // the riconosciuto tab is shown
    };
    const Caso casi[] = {
        {"1 activity totals", "UPDATE RiconosciutiAttivita_Provvi SET TotaleSpesa = Null WHERE Cod_Gruppo_M = 51",
         "Uno o più Totali di Spesa non sono stati indicati nella sezione RICONOSCIUTO dell'Attività.",
         "Salvataggio non effettuato.", false, true},
        {"2 company totals", "UPDATE RiconosciutiAzienda_Provvi SET TotaleSpesa = Null WHERE AzIpAddress = 'B'",
         "Procedere comunque con il salvataggio?", "Controllo Dati.", true, true},
        {"3 trainees", "UPDATE AziendeCorsi60_Provvi SET NumAllievi = 5 WHERE AzIpAddress = 'B'",
         "Il numero di allievi di ciascuna committente non puo' superare quanto previsto per quell'azienda in "
         "istruttoria.",
         "Verifica Dati", false, true},
        {"4 company data", "UPDATE AziendeCorsi60_Provvi SET AltroCof = Null WHERE AzIpAddress = 'B'",
         "é necessario procedere all'inserimento dei dati mancanti", "Controllo Dati Bloccante.", false, false},
        {"5 income limit", "UPDATE AziendeCorsi60_Provvi SET CofRedditoAllievi = 5 WHERE AzIpAddress = 'B'",
         "Procedere comunque nel salvataggio?", "Controllo dati.", true, false},
        {"7 section 1", "UPDATE RiconosciutiAttivita_Provvi SET TotaleSpesa = 90 WHERE Cod_Gruppo_M = 50",
         "Il totale delle spese pubbliche inserite", "Controllo dati.", true, false},
        {"8 shares computed", "UPDATE AziendeCorsi60_Provvi SET ContribPubblico = Null WHERE AzIpAddress = 'B'",
         "Non è stato effettuato il Ricalcolo dell'importo Riconosciuto.", "Verifica Dati Aziende Committenti.", true,
         true},
        {"9 shares up to date", "UPDATE AziendeCorsi60_Provvi SET ContribPubblico = 41 WHERE AzIpAddress = 'B'",
         "Non è stato effettuato il Ricalcolo dell'importo Riconosciuto.", "Verifica Dati Aziende Committenti.", true,
         true},
        {"10 percentages", "UPDATE TempPercAzienda SET PercMinPrivato = 30 WHERE AzIpAddress = 'B'",
         "Non è stato effettuato il Ricalcolo delle quote Pubbliche e Private", "Verifica Dati Aziende Committenti.",
         true, true},
        {"11 quote shares", "UPDATE Direttiva SET TotContrRiconosciuto = 'S'",
         "eccede il totale riconosciuto delle quote parte", nullptr, false, false},
        {"12 rideterminato",
         "INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
         "AzCompSubCodice, NumAllievi, ContribPubblico, ContribPrivato) VALUES (5001, '2009', 60, 'B', 1, 0, 3, 10, "
         "10)",
         "Per le seguenti aziende committenti l'importo pubblico riconosciuto supera l'importo pubblico rideterminato.",
         "Verificare gli importi pubblici riconosciuti.", false, false},
        {"13 co-financing", "UPDATE AziendeCorsi60_Provvi SET AltroCof = 200 WHERE AzIpAddress = 'B'",
         "supera il Totale delle spese Riconosciute a livello attività.", "Verifica Dati Aziende Committenti.", true,
         true},
    };
    completa();
    const QStringList prima = finali();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        kl::Transaction caso_(*g_dbKL5500);
        sql(QString::fromUtf8(caso.modifica));
        // The co-financing changes the shares: computed again, so that
        // only the co-financing is found.
        if (QByteArray(caso.nome).startsWith("13")) quote();
        c<QTabWidget>("SSTab1")->setCurrentIndex(0);
        auto& passo = dialogs.expectMessageContaining(QString::fromUtf8(caso.messaggio));
        if (caso.titolo) passo.withTitle(caso.titolo);
        if (caso.domanda) passo.answer(kl::Answer::No);
        conferma();
        dialogs.verify();
        EXPECT_TRUE(aperta());
        EXPECT_EQ(finali(), prima);
        EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), caso.scheda ? 2 : 0);
        caso_.rollback();
    }
}

TEST_F(RecognitionSaveTest, TheSection1AmountsAreRoundedEvenWhenTheSaveStops) {
    completa();
    sql("UPDATE Riconosciuti SET Totale_Spesa_Euro = 100.125");
    dialogs.expectMessageContaining("è pari ad euro 100,12").withTitle("Controllo dati.").answer(kl::Answer::No);
    conferma();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT Totale_Spesa_Euro FROM Riconosciuti"), QStringList({"100,12"}));
    EXPECT_EQ(finali().last(), "N");
}

TEST_F(RecognitionSaveTest, AnsweringNoToTheExitKeepsTheEdits) {
    c<QPushButton>("CmdAnnul")->setText("Annulla");
    dialogs.expectMessage("Confermi annullamento dell'operazione ?")
        .withTitle("Sez.1 - Dati Riconosciuto")
        .answer(kl::Answer::No);
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_TRUE(aperta());
    dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
    c<QPushButton>("CmdAnnul")->click();
    dialogs.verify();
    EXPECT_FALSE(aperta());
}

TEST_F(RecognitionSaveTest, DeletionEmptiesTheRecognitionAndReopensTheActivity) {
    completa();
    dialogs.expectMessage(kCompleta);
    conferma();
    apri();
    ASSERT_EQ(rows("SELECT Count(*) FROM RiconosciutiAzienda_Provvi"), QStringList({"4"}));
    dialogs.expectMessage("Confermi la cancellazione ?")
        .withTitle("Cancellazione Dati di Riconosciuto")
        .answer(kl::Answer::No);
    c<QPushButton>("cmdCancella")->click();
    EXPECT_TRUE(aperta());
    EXPECT_EQ(finali(), kSalvato);
    dialogs.expectMessage("Confermi la cancellazione ?").answer(kl::Answer::Yes);
    c<QPushButton>("cmdCancella")->click();
    dialogs.verify();
    EXPECT_FALSE(aperta());
    EXPECT_TRUE(g_RiapriConsuntivo);
    EXPECT_EQ(finali(),
              QStringList({"18|A|4|<null>|<null>|<null>|20|<null>|<null>",
                           "18|B|4|<null>|<null>|<null>|20|<null>|<null>", "40|A|2|<null>|<null>|<null>|20|100|20",
                           "40|B|2|<null>|<null>|<null>|20|100|20", "60|A|3|<null>|<null>|<null>|20|<null>|<null>",
                           "60|B|3|<null>|<null>|<null>|20|<null>|<null>", "N"}));
    EXPECT_EQ(rows("SELECT Count(*) FROM Riconosciuti"), QStringList({"1"}));
    // Opened again on the same activity: an empty riconosciuto.
    apri();
    EXPECT_EQ(rows("SELECT DISTINCT IdAttivita, TotaleSpesa FROM RiconosciutiAttivita_Provvi"),
              QStringList({"5001|<null>"}));
}

TEST_F(RecognitionSaveTest, AFailedDeletionChangesNothing) {
    completa();
    dialogs.expectMessage(kCompleta);
    conferma();
    apri();
    blocca("CREATE TRIGGER NoDelete BEFORE DELETE ON RiconosciutiAzienda_Provvi BEGIN SELECT RAISE(ABORT, 'no'); END");
    dialogs.expectMessage("Confermi la cancellazione ?").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("cmdCancella_Click - ");
    c<QPushButton>("cmdCancella")->click();
    dialogs.verify();
    EXPECT_TRUE(aperta());
    EXPECT_EQ(finali(), kSalvato);
    EXPECT_EQ(rows("SELECT Count(*) FROM RiconosciutiAttivita_Provvi"), QStringList({"2"}));
    blocca("DROP TRIGGER NoDelete");
}

// The save with the minimum percentages still to download from the
// stand-in of the central services.
class RecognitionSaveWaitTest : public RecognitionSaveTest {
protected:
    RecognitionSaveWaitTest() { program.servicesAt(services.baseUrl()); }
    void SetUp() override {
        RecognitionSaveTest::SetUp();
        usaServiziDiProva(program.iniPath(), services.baseUrl());
    }
    ~RecognitionSaveWaitTest() override {
        g_cFileINI = cFileINI();
        g_HostServizi.clear();
    }

    kl::test::ServiceStandIn services;
};

// While the save waits for the minimum percentages the window neither
// closes (its exit command, its title-bar button) nor starts the save
// again: the reply reaches the window that asked for it and the save ends
// as usual.
TEST_F(RecognitionSaveWaitTest, TheWindowStaysWhileTheSaveWaitsForThePercentages) {
    RiconosciutoWindowFixture::completa(QStringLiteral("100"));
    quote();
    // The reply is held until the user has tried every command.
    std::promise<void> tentati;
    QList<QByteArray> righe;
    for (const char* ip : {"A", "B"})
        righe << QStringLiteral("#%1#,#%2#,#1#,#0#,#20#").arg(kAttivita).arg(ip).toLatin1();
    services.rescript(QUrl(program.setting("CONNESSIONE", "CALCOLACOFINANZIAMENTO")).path(),
                      kl::test::ScriptedReply::container({{"calc_KL5500_id_attivita.tx1", righe}})
                          .heldUntil(tentati.get_future().share()));
    const QPointer<Sez1_Riconosciuto_P_Committenti> w(&Sez1_Riconosciuto_P_Committenti::instance());
    Regia regia;
    regia.quando([this] { return !services.requests().isEmpty(); },
                 [w, &tentati] {
                     for (const char* comando : {"CmdAnnul", "CmdConfer"})
                         if (w) w->control<QPushButton>(QLatin1String(comando))->click();
                     if (w) w->close();
                     tentati.set_value();
                 });
    dialogs.expectMessageContaining("Al fine di effettuare il Ricalcolo delle percentuali di cofinanziamento privato")
        .answer(kl::Answer::Ok);
    dialogs.expectMessage(kCompleta);
    conferma();
    dialogs.verify();
    EXPECT_TRUE(regia.finita());
    EXPECT_EQ(services.requests().size(), 1);
    EXPECT_EQ(finali(), kSalvato);
    // The save closes the window once it has ended.
    EXPECT_FALSE(aperta());
}

// A downloaded percentage that is no whole percentage from 0 to 100 is
// refused with the file, by one box naming the service and the field: no
// company's percentage is raised to it, nothing is saved and the window
// stays open.
TEST_F(RecognitionSaveWaitTest, APercentageOutsideItsRangeIsRefusedAndNothingIsSaved) {
    RiconosciutoWindowFixture::completa(QStringLiteral("100"));
    quote();
    for (const char* percentuale : {"150", "abc", "-5", "20.5"}) {
        SCOPED_TRACE(percentuale);
        QList<QByteArray> righe{QStringLiteral("#%1#,#A#,#1#,#0#,#20#").arg(kAttivita).toLatin1(),
                                QStringLiteral("#%1#,#B#,#1#,#0#,#%2#").arg(kAttivita).arg(percentuale).toLatin1()};
        services.rescript(QUrl(program.setting("CONNESSIONE", "CALCOLACOFINANZIAMENTO")).path(),
                          kl::test::ScriptedReply::container({{"calc_KL5500_id_attivita.tx1", righe}}));
        const QString prima = immagineDueDatabase();
        dialogs
            .expectMessageContaining("Al fine di effettuare il Ricalcolo delle percentuali di cofinanziamento privato")
            .answer(kl::Answer::Ok);
        dialogs
            .expectMessage(QStringLiteral("Il file delle percentuali minime di cofinanziamento non è leggibile (13 - "
                                          "Il campo PercMinPrivato del servizio CALCOLACOFINANZIAMENTO riporta \"") +
                           percentuale +
                           "\", che non è una percentuale intera da 0 a 100): nessun dato è stato caricato.")
            .withIcon(kl::Icon::Critical)
            .withTitle("Percentuali minime di cofinanziamento");
        dialogs.expectMessageContaining("Non è stato effettuato il Ricalcolo delle quote Pubbliche e Private")
            .answer(kl::Answer::No);
        conferma();
        dialogs.verify();
        EXPECT_TRUE(aperta());
        EXPECT_EQ(immagineDueDatabase(), prima);
    }
}

}  // namespace
