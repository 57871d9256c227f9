// The import of an external declaration file from end to end, on files
// written for the fixture dossier: every outcome with what it leaves behind,
// and the import command's questions and notices.

#include "import/ImportDriver.h"

#include "ImportFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace kl::test;

class ImportDriverTest : public ImportFixture {
protected:
    ImportDriverTest() {
        build();
        g_PathMdb = g_dbKL5500->name();
    }
    ~ImportDriverTest() override { g_PathMdb.clear(); }

    // The course's period, accepted whole.
    QStringList corso(int quadrimestre = 2) {
        return QStringList{rigaB(fixture::kCorso, 2009, quadrimestre)} +
               righeCApprovate(fixture::kCorso, 2009, quadrimestre);
    }
    // A period of an activity the database does not hold, refused whole.
    static QStringList sconosciuta() {
        return {"#B#,#77#,#2009#,#0#,#2009#,#2009#,#2#,#10#,#100.00#,#001272#,#10100#,#Via Po 12#,#011#,#5550123#",
                "#C#,#77#,#2009#,#0#,#2009#,#2009#,#2#,#2#,#1#,#0#,#40#"};
    }

    void copiaFatta() {
        dialogs
            .expectMessage(
                "Effettuata una copia di sicurezza della base dati. Premere OK per continuare "
                "l'operazione di importazione")
            .withTitle("Importazione")
            .withIcon(kl::Icon::Information);
    }
    void domandaLog(const QString& titolo, kl::Answer risposta = kl::Answer::No) {
        dialogs
            .expectMessage("File: " + file + "\r\nE' stato creato un file di log con nome: " + log +
                           ", contenente l'errore riscontrato. E' possibile leggerlo usando il Blocco Note di "
                           "Windows.\r\n\r\nVisualizzare subito il file di log?")
            .withTitle(titolo)
            .withButtons(kl::Buttons::YesNo)
            .withDefault(kl::DefaultButton::First)
            .answer(risposta);
    }
    void domandaRipristino(const QString& titolo, kl::Answer risposta) {
        dialogs.expectMessage("Ripristinare la base dati precedente al tentativo di importazione? (scelta consigliata)")
            .withTitle(titolo)
            .withButtons(kl::Buttons::YesNo)
            .answer(risposta);
        if (risposta == kl::Answer::Yes)
            dialogs.expectMessage("Ripristino della base dati riuscito")
                .withTitle("Importazione Fallita")
                .withIcon(kl::Icon::Information);
    }
    void fermaAlPrimoRifiuto(kl::Answer risposta) {
        dialogs.expectMessageContaining("Continuare comunque l'operazione?").answer(risposta);
    }
    void completataInParte(kl::Answer ripristino) {
        domandaLog("IMPORTAZIONE COMPLETATA SOLO IN PARTE");
        domandaRipristino("Importazione completata solo in parte", ripristino);
    }
    void avvertenze() {
        dialogs.expectMessageContaining("a partire dalla versione 4.0.0 i gli importi")
            .withTitle("AVVERTENZA")
            .withButtons(kl::Buttons::YesNo)
            .withIcon(kl::Icon::None)
            .answer(kl::Answer::Yes);
        dialogs.expectMessageContaining("'gestione committenti'").withTitle("AVVERTENZA").answer(kl::Answer::Yes);
    }
    void nonEffettuata() {
        dialogs
            .expectMessage(
                "L'operazione di importazione dati non è stata effettuata del tutto o in parte. Verificare "
                "il problema e ritentare l'operazione.")
            .withTitle("DICHIARAZIONE DI SPESA")
            .withIcon(kl::Icon::Critical);
    }
    void vecchioLog() {
        QFile vecchio(log);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("log di un'importazione precedente");
    }

    int dichiarati() { return number("SELECT Count(*) FROM Spese_Sostenute"); }
    int inAppoggio() {
        return number("SELECT Count(*) FROM Spese_Sostenute_CARICAEST") +
               number("SELECT Count(*) FROM Val_Att_e_Ore_CARICAEST");
    }
};

TEST_F(ImportDriverTest, ARefusedFileTouchesNothingAndKeepsAnOldLog) {
    QStringList corpo = corso();
    corpo.removeLast();
    corpo.removeLast();
    corpo.removeLast();  // one B line, one C line: passes
    corpo << rigaB(fixture::kCorso, 2009, 3) << rigaB(fixture::kCorso, 2009, 1);
    writeFile(corpo);
    vecchioLog();
    dialogs
        .expectMessage("File: " + file +
                       "\r\nSi è verificato il seguente errore: le righe con tipo record 'C' sono in numero "
                       "inferiore a quelle con tipo record 'B'; oppure queste ultime sono 0 mentre c'è almeno una "
                       "riga con tipo record 'C'.\r\n\r\nImpossibile importare il file")
        .withTitle("Controllo File di importazione")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(ImportaDichiarazioneSpesa(imp, file));
    EXPECT_FALSE(QFile::exists(copyPath()));
    EXPECT_EQ(logBytes(), "log di un'importazione precedente");
}

TEST_F(ImportDriverTest, AFailedCopyStopsBeforeAnythingIsStaged) {
    writeFile(corso());
    vecchioLog();
    ASSERT_TRUE(QDir().mkpath(copyPath() + "/dentro"));
    dialogs.expectMessageContaining("Crea_DB_Backup - ").withTitle("DICHIARAZIONE DI SPESA");
    dialogs
        .expectMessage(
            "Copia di sicurezza della base dati non riuscita. Impossibile continuare l'operazione di "
            "importazione.")
        .withTitle("Importazione Fallita")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(ImportaDichiarazioneSpesa(imp, file));
    ASSERT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(inAppoggio(), 0);
    EXPECT_EQ(logBytes(), "log di un'importazione precedente");
}

TEST_F(ImportDriverTest, AFailedImportRestoredBringsTheDatabaseBackAndShowsTheLogOnRequest) {
    writeFile(corso() + QStringList{"#X#,#1#"});
    vecchioLog();
    copiaFatta();
    fermaAlPrimoRifiuto(kl::Answer::No);
    domandaLog("IMPORTAZIONE FALLITA", kl::Answer::Yes);
    dialogs.expectText("import_ERRIMP.LOG");
    domandaRipristino("Importazione Fallita", kl::Answer::Yes);
    EXPECT_FALSE(ImportaDichiarazioneSpesa(imp, file));
    EXPECT_FALSE(imp.DBRipristinato) << "only after an import completed in part";
    EXPECT_EQ(inAppoggio(), 0);
    EXPECT_FALSE(QFile::exists(copyPath())) << "the restore uses the copy up";
    EXPECT_TRUE(logText().contains("CONTIENE UN TIPO RECORD NON RICONOSCIUTO ('X')")) << "a new log";
    EXPECT_FALSE(logText().contains("precedente"));
}

TEST_F(ImportDriverTest, AFailedImportNotRestoredKeepsWhatWasStagedAndDeletesTheCopy) {
    writeFile(corso() + QStringList{"#X#,#1#"});
    copiaFatta();
    fermaAlPrimoRifiuto(kl::Answer::No);
    domandaLog("IMPORTAZIONE FALLITA");
    domandaRipristino("Importazione Fallita", kl::Answer::No);
    EXPECT_FALSE(ImportaDichiarazioneSpesa(imp, file));
    EXPECT_EQ(inAppoggio(), 5) << "the staging stopped before the checks";
    EXPECT_FALSE(QFile::exists(copyPath()));
}

TEST_F(ImportDriverTest, AnImportStoppedInTheChecksEmptiesTheStagingTables) {
    writeFile(sconosciuta() + corso());
    copiaFatta();
    fermaAlPrimoRifiuto(kl::Answer::No);
    domandaLog("IMPORTAZIONE FALLITA");
    domandaRipristino("Importazione Fallita", kl::Answer::No);
    EXPECT_FALSE(ImportaDichiarazioneSpesa(imp, file));
    EXPECT_EQ(inAppoggio(), 0);
    EXPECT_EQ(dichiarati(), 1) << "the course's row came first";
}

TEST_F(ImportDriverTest, AStagingTableThatCannotBeEmptiedEndsAsAFailedImportWithTheRestoreOffered) {
    writeFile(corso());
    QByteArray copia;
    // Once the checks are done and a row is transferred, the staging table
    // refuses to be emptied.
    imp.avanza = [&] {
        if (!copia.isEmpty()) return;
        QFile f(copyPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        copia = f.readAll();
        ASSERT_EQ(sqlite3_exec(g_dbKL5500->core()->handle(),
                               "CREATE TRIGGER NoDelete BEFORE DELETE ON Val_Att_e_Ore_CARICAEST BEGIN "
                               "SELECT RAISE(ABORT, 'cancellazione rifiutata'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    };
    copiaFatta();
    dialogs.expectMessageContaining("ImportaDichiarazioneSpesa - ")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    domandaLog("IMPORTAZIONE FALLITA");
    domandaRipristino("Importazione Fallita", kl::Answer::Yes);
    EXPECT_FALSE(ImportaDichiarazioneSpesa(imp, file));
    dialogs.verify();
    EXPECT_TRUE(logText().contains("ImportaDichiarazioneSpesa - ")) << logText().toStdString();
    ASSERT_FALSE(copia.isEmpty());
    g_dbKL5500->close();
    QFile restored(g_PathMdb);
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_TRUE(restored.readAll() == copia) << "the database is the copy again";
}

TEST_F(ImportDriverTest, AnImportCompletedInPartIsRestoredOnRequest) {
    writeFile(corso() + sconosciuta());
    copiaFatta();
    fermaAlPrimoRifiuto(kl::Answer::Yes);
    completataInParte(kl::Answer::Yes);
    EXPECT_FALSE(ImportaDichiarazioneSpesa(imp, file));
    EXPECT_TRUE(imp.DBRipristinato);
    EXPECT_EQ(dichiarati(), 0);
    EXPECT_FALSE(QFile::exists(copyPath()));
    EXPECT_TRUE(logText().contains("RIGA: #B#,#77#"));
}

// A log that cannot take its entries (the disk full once the first row is
// transferred) is never offered as holding the error: the user reads that
// it could not be written, and why, and the import is not told done.
TEST_F(ImportDriverTest, ALogThatCannotBeWrittenIsToldAndNeverOfferedAsHoldingTheError) {
    writeFile(corso() + sconosciuta());
    imp.avanza = [&] {
        if (QFileInfo(log).isSymLink()) return;
        QFile::remove(log);
        ASSERT_TRUE(QFile::link("/dev/full", log));
    };
    copiaFatta();
    // The refused row's entry meets the full disk: the checks stop on it.
    dialogs.expectMessage("Ctrl_Dati_In_Appoggio - 61 - Disco pieno\r\nImpossibile continuare l'operazione.")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    dialogs
        .expectMessage("File: " + file + "\r\nNon è stato possibile scrivere il file di log " + log +
                       ": 61 - Disco pieno.\r\nIl file di log non contiene l'errore riscontrato.")
        .withTitle("IMPORTAZIONE FALLITA")
        .withIcon(kl::Icon::Critical);
    domandaRipristino("Importazione Fallita", kl::Answer::Yes);
    EXPECT_FALSE(ImportaDichiarazioneSpesa(imp, file));
    dialogs.verify();
    EXPECT_EQ(dichiarati(), 0) << "the copy is back";
}

TEST_F(ImportDriverTest, AnImportCompletedInPartAndKeptLeavesTheAcceptedRows) {
    writeFile(corso() + sconosciuta());
    copiaFatta();
    fermaAlPrimoRifiuto(kl::Answer::Yes);
    completataInParte(kl::Answer::No);
    EXPECT_FALSE(ImportaDichiarazioneSpesa(imp, file));
    EXPECT_FALSE(imp.DBRipristinato);
    EXPECT_EQ(dichiarati(), 1);
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore"), 4);
    EXPECT_EQ(inAppoggio(), 0);
    EXPECT_FALSE(QFile::exists(copyPath()));
}

TEST_F(ImportDriverTest, AnImportOfEveryRowDeletesTheCopyAndLeavesNoLog) {
    writeFile(corso() + corso(3));
    copiaFatta();
    dialogs.expectMessage("Operazione completata con successo.")
        .withTitle("Importazione avvenuta")
        .withIcon(kl::Icon::Information);
    EXPECT_TRUE(ImportaDichiarazioneSpesa(imp, file));
    EXPECT_EQ(dichiarati(), 2);
    EXPECT_EQ(inAppoggio(), 0);
    EXPECT_FALSE(QFile::exists(copyPath()));
    EXPECT_FALSE(QFile::exists(log));
}

TEST_F(ImportDriverTest, AFileWithoutRowsIsAnImportDone) {
    writeFile({});
    copiaFatta();
    dialogs.expectMessage("Operazione completata con successo.");
    EXPECT_TRUE(ImportaDichiarazioneSpesa(imp, file));
    EXPECT_FALSE(QFile::exists(copyPath()));
}

TEST_F(ImportDriverTest, TheCommandAsksItsWarningsFirstAndNeedsAFile) {
    dialogs.expectMessageContaining("a partire dalla versione 4.0.0").answer(kl::Answer::No);
    EXPECT_EQ(ComandoImporta(imp, "nessuno", {}), EsitoComandoImporta::Annullato);
    dialogs.expectMessageContaining("a partire dalla versione 4.0.0").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("'gestione committenti'").answer(kl::Answer::No);
    EXPECT_EQ(ComandoImporta(imp, "nessuno", {}), EsitoComandoImporta::Annullato);
    avvertenze();
    dialogs.expectMessage("Selezionare il file con i dati da importare.")
        .withTitle("Importa Dati Esterni")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(ComandoImporta(imp, "nessuno", {}), EsitoComandoImporta::NessunFile);
}

TEST_F(ImportDriverTest, TheCommandTellsOfClosingDataAfterAnImportDone) {
    writeFile(corso(99));
    avvertenze();
    copiaFatta();
    dialogs.expectMessage("Operazione completata con successo.");
    dialogs
        .expectMessage(
            "Sono stati importati dati di CHIUSURA. Se si riferiscono ad attività formative per le quali "
            "è già stata compilata la Sez.1 - Dati di consuntivo del mod. R/1 di rendiconto, i dati "
            "inseriti non sono stati cancellati, ma sarà necessario riconfermarli.")
        .withTitle("Importa Dati Esterni")
        .withIcon(kl::Icon::Information);
    QList<bool> attesa;
    EXPECT_EQ(ComandoImporta(imp, file, [&](bool mostra) { attesa << mostra; }), EsitoComandoImporta::Importato);
    EXPECT_EQ(attesa, QList<bool>({true, false}));
}

TEST_F(ImportDriverTest, TheCommandSaysNothingMoreAfterARestoreOfAnImportCompletedInPart) {
    writeFile(corso(99) + sconosciuta());
    avvertenze();
    copiaFatta();
    fermaAlPrimoRifiuto(kl::Answer::Yes);
    completataInParte(kl::Answer::Yes);
    EXPECT_EQ(ComandoImporta(imp, file, {}), EsitoComandoImporta::NonImportato);

    // The same import kept: the incomplete import and its closing data told.
    avvertenze();
    copiaFatta();
    fermaAlPrimoRifiuto(kl::Answer::Yes);
    completataInParte(kl::Answer::No);
    nonEffettuata();
    dialogs.expectMessageContaining("Sono stati importati dati di CHIUSURA.");
    EXPECT_EQ(ComandoImporta(imp, file, {}), EsitoComandoImporta::NonImportato);
}

}  // namespace
