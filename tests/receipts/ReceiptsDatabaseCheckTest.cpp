#include "ReceiptsFixture.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsDatabaseCheck.h"

#include <QFile>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using kl::test::fixture::kCorso;
using kl::test::fixture::kNumPratica;

class VerificaBaseDatiVX7310Test : public receipts_test::ReceiptsFixture {
protected:
    QString path() const { return program.receiptsDatabasePath(); }
    QString versionMessage() const {
        return righeMessaggio(
            {"la base dati presente in ", path(), "non è relativa alla versione aggiornata dell'applicativo VX7310 ",
             "E' necessario effettuare l'aggiornamento dell'applicativo VX7310", "ed eseguirlo almeno una volta."});
    }
    // Runs the check and sees that it leaves the connection closed.
    bool verify(const QString& argument) {
        const bool result = VerificaBaseDatiVX7310(argument);
        EXPECT_EQ(g_cnVX7310, nullptr);
        return result;
    }
};

TEST_F(VerificaBaseDatiVX7310Test, TheFixtureDatabaseIsAcceptedSilently) {
    build();
    ScriptedDialogs dlg;
    g_VociSpesaValide = "xx";
    EXPECT_TRUE(verify(g_PathMdbVX7310));
    EXPECT_EQ(g_VociSpesaValide, "abcde");
    EXPECT_EQ(storedPath(), path());
}

TEST_F(VerificaBaseDatiVX7310Test, AnAcceptedPathIsStoredAndAnEmptyArgumentReadsTheStoredOne) {
    build();
    ScriptedDialogs dlg;
    kl::IniFile(program.iniPath()).write("DATABASE ESTERNI", "MDB_VX7310", "");
    EXPECT_TRUE(verify(g_PathMdbVX7310));
    EXPECT_EQ(storedPath(), path());

    g_PathMdbVX7310 = "qualcosa d'altro";
    EXPECT_TRUE(verify(""));
    EXPECT_EQ(g_PathMdbVX7310, path());
}

TEST_F(VerificaBaseDatiVX7310Test, NoPathAndAMissingFile) {
    build();
    ScriptedDialogs dlg;
    kl::IniFile(program.iniPath()).write("DATABASE ESTERNI", "MDB_VX7310", "");
    dlg.expectMessage(
           "E' necessario impostare il percorso della base dati contenente i Giustificativi e le quote "
           "parte.")
        .withIcon(kl::Icon::None)
        .withTitle(kl::applicationTitle());
    EXPECT_FALSE(verify(""));

    const QString manca = folder.filePath("Manca.mdb");
    dlg.expectMessage(righeMessaggio({"Il percorso relativo alla base dati di VX7310 precedentemente salvato,", "",
                                      manca, "", "non è corretto oppure il file è stato rimosso.",
                                      "E' necessario reimpostare il percorso della base dati."}))
        .withIcon(kl::Icon::Information)
        .withTitle("Connessione alla base dati di VX7310");
    g_PathMdbVX7310 = manca;
    EXPECT_FALSE(verify(manca));
    EXPECT_EQ(storedPath(), "") << "a refused path is never stored";
}

TEST_F(VerificaBaseDatiVX7310Test, ADatabaseWithoutTheDossierIsRefused) {
    build();
    ScriptedDialogs dlg;
    g_NumPratica = "2001/77";
    dlg.expectMessage(righeMessaggio({"la base dati di VX7310 presente in ", "", path(), "",
                                      "non contiene corsi per la pratica 2001/77",
                                      "E' necessario impostare la posizione della base dati corretta."}))
        .withIcon(kl::Icon::Critical)
        .withTitle("Verifica dati VX7310");
    EXPECT_FALSE(verify(g_PathMdbVX7310));
}

TEST_F(VerificaBaseDatiVX7310Test, VersionTableAndColumnOfTheCurrentReceiptsProgram) {
    struct Case {
        const char* change;
        bool accepted;
    };
    const Case cases[] = {
        {"UPDATE Installazione SET Versione = 358", false},
        {"UPDATE Installazione SET Versione = 360", true},
        {"DROP TABLE ConvenzioneSceltaCIFAnnualita", false},
        {"ALTER TABLE Corsi DROP COLUMN TipoPOR", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TempFolder own;
        program = kl::test::ProgramFolderBuilder(own.path());
        program.afterCreation(
            [](kl::Database& local) {
                local.execute("ALTER TABLE Direttiva ADD COLUMN FlagForfaitCIF TEXT(1)", kl::FailOnError);
            },
            QStringLiteral("receipts check structure"));
        build();
        receiptsSql(c.change);
        ScriptedDialogs dlg;
        if (!c.accepted)
            dlg.expectMessage(versionMessage()).withIcon(kl::Icon::Critical).withTitle("Verifica dati VX7310");
        EXPECT_EQ(verify(g_PathMdbVX7310), c.accepted);
        g_dbKL5500.reset();
    }
}

TEST_F(VerificaBaseDatiVX7310Test, TheFlatRateCifChoiceMustBeMadeWhenADossierNeedsIt) {
    build();
    receiptsSql("UPDATE Operatore SET ForfaitCIF = Null");
    ScriptedDialogs dlg;
    dlg.expectMessage(righeMessaggio({"Almeno una pratica presente nella base dati di KL5500 prevede la scelta",
                                      "della modalità di gestione dei costi indiretti di funzionamento.",
                                      "Tale scelta non risulta essere stata operata nella base dati di VX7310 "
                                      "selezionata.",
                                      "E' necessario operare la scelta da VX7310."}))
        .withIcon(kl::Icon::Information)
        .withTitle("Controllo scelta Modalità Gestione CIF");
    EXPECT_FALSE(verify(g_PathMdbVX7310));
    dlg.verify();

    g_dbKL5500->execute("UPDATE Direttiva SET FlagForfaitCIF = 'N'", kl::FailOnError);
    EXPECT_TRUE(verify(g_PathMdbVX7310)) << "no directive offers the choice";
}

TEST_F(VerificaBaseDatiVX7310Test, ADossierNotBroughtUpToDateInTheReceiptsProgram) {
    build();
    receiptsSql(QString("UPDATE Corsi SET CodPercorso = Null WHERE IdAttivita = %1").arg(kCorso));
    ScriptedDialogs dlg;
    dlg.expectMessage(
           righeMessaggio({"la pratica " + kNumPratica + " presente nella base dati ", path(),
                           "non risulta essere stata aggiornata.", "E' necessario riscaricarla dall'applicativo VX7310",
                           "(i nuovi campi previsti nella tabella 'Corsi' non sono valorizzati)."}))
        .withIcon(kl::Icon::Critical)
        .withTitle("Verifica dati VX7310");
    EXPECT_FALSE(verify(g_PathMdbVX7310));
}

TEST_F(VerificaBaseDatiVX7310Test, QuoteSharesOutsideTheChartOfAccounts) {
    build();
    receiptsSql("DELETE * FROM VociSpesaDirettiva WHERE CodVoceSpesa IN ('a', 'b')");
    ScriptedDialogs dlg;
    dlg.expectMessageContaining("contiene quote parte non coerenti con il piano dei conti")
        .withIcon(kl::Icon::Information)
        .withTitle("Controllo quote parte VX7310");
    EXPECT_FALSE(verify(g_PathMdbVX7310));
    EXPECT_EQ(g_VociSpesaValide, "abcde") << "\"cde\" counts as the whole chart";
    EXPECT_EQ(storedPath(), path());

    receiptsSql("DELETE * FROM VociSpesaDirettiva");
    dlg.expectMessage("La base dati selezionata non è quella corretta. Consultare la guida in linea.");
    EXPECT_FALSE(verify(g_PathMdbVX7310)) << "an empty chart cannot be checked";
}

TEST_F(VerificaBaseDatiVX7310Test, AFileThatIsNotTheReceiptsDatabase) {
    build();
    kl::IniFile(program.iniPath()).write("DATABASE ESTERNI", "Password_VX7310", "altra");
    ScriptedDialogs dlg;
    dlg.expectMessage("La base dati selezionata non è quella dell'applicativo VX7310.")
        .withIcon(kl::Icon::None)
        .withTitle(kl::applicationTitle());
    EXPECT_FALSE(verify(g_PathMdbVX7310));
}

TEST_F(VerificaBaseDatiVX7310Test, Directive46Of2005NoticeDoesNotBlock) {
    build();
    receiptsSql("UPDATE Corsi SET CodDiret = 46, AnnGest = '2005' WHERE IdAttivita = 1003");
    ScriptedDialogs dlg;
    dlg.expectMessageContaining("Per la direttiva 46-2005 il piano dei conti è infatti variato.")
        .withIcon(kl::Icon::Information)
        .withTitle("Aggiornamento Piano dei Conti.");
    receiptsSql(
        QString("INSERT INTO GiustifCorsi (CodGiustificativo, GrupOpe, Operatore, ProgrGiustificativo, "
                "AnnualitaCIF, IdAttivita, CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro) "
                "VALUES (990, 'A', 417, '000002', '9999', 1003, 'c', 1, 10)"));
    EXPECT_TRUE(verify(g_PathMdbVX7310));
}

}  // namespace

namespace {

TEST_F(VerificaBaseDatiVX7310Test, InTheDebugRunModeAFailingStepCanBeRunAgain) {
    build();
    g_ModoEsecuzione = "DEBUG";
    receiptsSql("SELECT * INTO VociSalvate FROM VociSpesaDirettiva");
    receiptsSql("DELETE * FROM VociSpesaDirettiva");
    ScriptedDialogs dlg;
    // An empty chart of accounts cannot be checked; the user restores it and
    // runs the step again: the check goes on from there.
    dlg.expectMessage("RESUME")
        .withButtons(kl::Buttons::OkCancel)
        .andDo([this] { receiptsSql("INSERT INTO VociSpesaDirettiva SELECT * FROM VociSalvate"); })
        .answer(kl::Answer::Ok);
    EXPECT_TRUE(verify(g_PathMdbVX7310));
    dlg.verify();
    EXPECT_EQ(g_VociSpesaValide, "abcde");

    receiptsSql("DELETE * FROM VociSpesaDirettiva");
    dlg.expectMessage("RESUME").answer(kl::Answer::Cancel);
    dlg.expectMessage("La base dati selezionata non è quella corretta. Consultare la guida in linea.");
    EXPECT_FALSE(verify(g_PathMdbVX7310));
}

}  // namespace

namespace {

TEST_F(VerificaBaseDatiVX7310Test, FromTheContextWindowItVerifiesTheChoiceNotYetConfirmed) {
    build();
    struct Choice : SceltaSelezion {
        QString cmbNumPratica() const override { return "2001/77"; }
        QString cmbAnnoGest() const override { return "2009"; }
        QString cmbDirett() const override { return "60  Mercato del Lavoro"; }
    } choice;
    ImpostaSceltaSelezion(&choice);
    ScriptedDialogs dlg;
    g_Provenienza = "IMPOSTA DA MAIN";
    EXPECT_TRUE(verify(g_PathMdbVX7310)) << "another opener: the working context";
    g_Provenienza = "Selezion";
    dlg.expectMessageContaining("non contiene corsi per la pratica 2001/77");
    EXPECT_FALSE(verify(g_PathMdbVX7310));
    ImpostaSceltaSelezion(nullptr);
}

}  // namespace

namespace {

TEST_F(VerificaBaseDatiVX7310Test, Directive13MovedDossiersGetANoticeAndGoOn) {
    build();
    g_CodDiret = 13;
    receiptsSql(
        "INSERT INTO VociSpesaDirettiva (CodDocumento, AnnoGestione, CodVoceSpesa) "
        "SELECT 13, '2007', CodVoceSpesa FROM VociSpesaDirettiva WHERE CodDocumento = 60");
    receiptsSql(
        "INSERT INTO VociSpesaDirettiva (CodDocumento, AnnoGestione, CodVoceSpesa) "
        "SELECT 13, '2005', CodVoceSpesa FROM VociSpesaDirettiva WHERE CodDocumento = 60");
    const QString title = "Pratica su direttiva 13-2007: Controllo coerenza dati presenti in VX7310";
    ScriptedDialogs dlg;

    receiptsSql("UPDATE Corsi SET AnnGest = '2005'");
    g_AnnGest = "2007";
    dlg.expectMessageContaining(
           "I dati presenti in KL5500 sono aggiornati mentre quelli presenti su VX7310 non lo "
           "sono.")
        .withTitle(title)
        .withIcon(kl::Icon::Information);
    EXPECT_TRUE(verify(g_PathMdbVX7310));
    dlg.verify();

    receiptsSql("UPDATE Corsi SET AnnGest = '2007'");
    g_AnnGest = "2005";
    dlg.expectMessageContaining(
           "I dati presenti in KL5500 devono essere aggiornati mentre quelli presenti su VX7310 "
           "lo sono già.")
        .withTitle(title);
    EXPECT_TRUE(verify(g_PathMdbVX7310));
    dlg.verify();

    g_AnnGest = "2007";  // the same year on both sides: no notice
    EXPECT_TRUE(verify(g_PathMdbVX7310));
}

}  // namespace

namespace {

TEST(MessaggioErroreBaseDatiVX7310Test, OneMessagePerCause) {
    const QString exclusive =
        "Connessione a VX7310 non consentita, la base dati è aperta con accesso esclusivo da altro utente.";
    const QString general = "Si è verificato un errore durante il tentativo di accesso alla base dati di VX7310.";
    const QString notReceipts = "La base dati selezionata non è quella dell'applicativo VX7310.";
    const QString other = "La base dati selezionata non è quella corretta. Consultare la guida in linea.";
    const struct {
        int number;
        QString message;
    } rows[] = {
        {3045, exclusive}, {3356, exclusive}, {3051, general}, {3043, general}, {3031, notReceipts}, {3024, ""},
        {3709, ""},        {3420, ""},        {3343, other},   {3078, other},   {3265, other},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(MessaggioErroreBaseDatiVX7310(row.number), row.message);
    }
}

TEST_F(VerificaBaseDatiVX7310Test, ADatabaseErrorIsShownByItsCauseAndLeavesTheConnectionClosed) {
    build();
    const struct {
        int number;
        const char* message;
    } rows[] = {
        {3356, "Connessione a VX7310 non consentita, la base dati è aperta con accesso esclusivo da altro utente."},
        {3051, "Si è verificato un errore durante il tentativo di accesso alla base dati di VX7310."},
        {3024, nullptr},
        {3078, "La base dati selezionata non è quella corretta. Consultare la guida in linea."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        ScriptedDialogs dlg;
        kl::db::StatementFailure failure("VociSpesaDirettiva", 0, row.number);
        if (row.message) dlg.expectMessage(row.message).withIcon(kl::Icon::None);
        EXPECT_FALSE(verify(g_PathMdbVX7310));
        dlg.verify();
        EXPECT_EQ(dlg.shown().size(), row.message ? 1u : 0u);
    }
}

// The receipts database in use elsewhere: held exclusively by another
// user's opening, or merely open in WAL mode in another program, which
// keeps a shared opening out without holding the file exclusively.
TEST_F(VerificaBaseDatiVX7310Test, AFileInUseIsToldExclusiveOnlyWhenAnotherOpeningHoldsItSo) {
    build();
    const QString exclusive =
        "Connessione a VX7310 non consentita, la base dati è aperta con accesso esclusivo da altro utente.";
    const QString inUse = "Impossibile utilizzare '" + path() +
                          "'. Il file è già in uso.\r\nLa base dati è aperta in un altro programma (VX7310 o un "
                          "programma di gestione di basi dati): chiudere quel programma e confermare di nuovo.";
    {
        SCOPED_TRACE("another program in WAL mode");
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=WAL; SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        ScriptedDialogs dlg;
        dlg.expectMessage(inUse).withIcon(kl::Icon::Exclamation).withTitle("Verifica dati VX7310");
        EXPECT_FALSE(verify(g_PathMdbVX7310));
        dlg.verify();
        sqlite3_close(other);
    }
    {
        SCOPED_TRACE("another user's exclusive opening");
        int toChild[2], fromChild[2];
        ASSERT_EQ(pipe(toChild), 0);
        ASSERT_EQ(pipe(fromChild), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            char c = 0;
            try {
                ApriConnessioneVX7310("ESCLUSIVO");
                (void)!write(fromChild[1], "r", 1);
                (void)!read(toChild[0], &c, 1);
            } catch (...) {
                (void)!write(fromChild[1], "x", 1);
            }
            _exit(0);
        }
        char ready = 0;
        ASSERT_EQ(read(fromChild[0], &ready, 1), 1);
        ASSERT_EQ(ready, 'r');
        ScriptedDialogs dlg;
        dlg.expectMessage(exclusive).withIcon(kl::Icon::None);
        EXPECT_FALSE(verify(g_PathMdbVX7310));
        dlg.verify();
        (void)!write(toChild[1], "q", 1);
        int status = 0;
        waitpid(pid, &status, 0);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
    }
}

TEST_F(VerificaBaseDatiVX7310Test, TheContextWindowsDirectiveIsItsItemsLeadingCode) {
    build();
    struct Choice : SceltaSelezion {
        QString cmbNumPratica() const override { return kNumPratica; }
        QString cmbAnnoGest() const override { return "2007"; }
        QString cmbDirett() const override { return "13  Obbligo formativo"; }
    } choice;
    ImpostaSceltaSelezion(&choice);
    g_Provenienza = "Selezion";
    receiptsSql("UPDATE Corsi SET AnnGest = '2005'");
    ScriptedDialogs dlg;
    dlg.expectMessageContaining("I dati presenti in KL5500 sono aggiornati mentre quelli presenti su VX7310 non lo");
    EXPECT_TRUE(verify(g_PathMdbVX7310)) << "the chart of accounts is still the working context's";
    dlg.verify();
    ImpostaSceltaSelezion(nullptr);
}

}  // namespace

namespace {

ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(VerificaBaseDatiVX7310Test, TheSettingsFileIsWrittenOnlyWhenThePathChanged) {
    build();
    ScriptedDialogs dlg;
    ASSERT_EQ(storedPath(), path());
    const ino_t before = inodeOf(program.iniPath());
    EXPECT_TRUE(verify(g_PathMdbVX7310));
    EXPECT_EQ(inodeOf(program.iniPath()), before) << "the same path: the file is left as it was";

    kl::IniFile(program.iniPath()).write("DATABASE ESTERNI", "MDB_VX7310", "altrove");
    const ino_t changed = inodeOf(program.iniPath());
    EXPECT_TRUE(verify(g_PathMdbVX7310));
    EXPECT_NE(inodeOf(program.iniPath()), changed);
    EXPECT_EQ(storedPath(), path());
}

}  // namespace
