#include "QuoteSharesFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileLock.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/RunMode.h"
#include "core/cFileINI.h"
#include "receipts/DossierAlignment.h"
#include "receipts/ExclusiveHold.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "receipts/ReceiptsLink.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace {

using namespace kl::test::fixture;
using kl::test::OtherWorkstation;

// Another process's look at a lock file: opened (never locked) when made,
// then asked whether that file still stands under its name, as it does
// until the last holder of the database lets go and removes it.
class LockFileWatch {
public:
    explicit LockFileWatch(const QString& lockFile) {
        if (pipe(toChild_) != 0 || pipe(fromChild_) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            const QByteArray name = QFile::encodeName(lockFile);
            const int fd = open(name.constData(), O_RDONLY | O_CLOEXEC);
            char c = fd >= 0 ? 'r' : 'x';
            (void)!write(fromChild_[1], &c, 1);
            (void)!read(toChild_[0], &c, 1);
            struct stat held {
            }, named{};
            const bool same = fd >= 0 && fstat(fd, &held) == 0 && stat(name.constData(), &named) == 0 &&
                              held.st_nlink > 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
            c = same ? 's' : 'n';
            (void)!write(fromChild_[1], &c, 1);
            _exit(0);
        }
        char ready = 0;
        if (read(fromChild_[0], &ready, 1) != 1 || ready != 'r') throw std::runtime_error("no lock file");
    }
    ~LockFileWatch() {
        for (const int fd : {toChild_[0], toChild_[1], fromChild_[0], fromChild_[1]}) close(fd);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    LockFileWatch(const LockFileWatch&) = delete;
    LockFileWatch& operator=(const LockFileWatch&) = delete;

    bool stillTheSameFile() const {
        char c = 'g';
        if (write(toChild_[1], &c, 1) != 1 || read(fromChild_[0], &c, 1) != 1) return false;
        return c == 's';
    }

private:
    pid_t pid_ = -1;
    int toChild_[2] = {-1, -1};
    int fromChild_[2] = {-1, -1};
};

class ReceiptsLinkTest : public receipts_test::QuoteSharesFixture {
protected:
    // The receipts database as the fixture leaves it, closed in this process.
    void buildClosed() {
        build();
        g_cnVX7310->close();
        g_cnVX7310.reset();
    }
    // Whether another workstation can connect now.
    bool anotherCanConnect() const {
        try {
            OtherWorkstation other(g_PathMdbVX7310, program.receiptsPassword());
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }
    // Nothing of this program holds the receipts database any more.
    bool nothingHeldHere() const { return kl::db::FileLock::holdersInProcess(g_PathMdbVX7310) == 0; }
    void expectOthersConnected(const QString& secondLine =
                                   "Durante l'elaborazione dei dati da trasmettere nessuna "
                                   "altra postazione deve essere connessa.") {
        dialogs
            .expectMessage(
                righeMessaggio({"Attenzione: altri utenti sono connessi alla base dati di VX7310.", secondLine,
                                "Chiudere tutti gli accessi da VX7310 e ritentare l'operazione."}))
            .withIcon(kl::Icon::Information)
            .withTitle("VX7310 - Elaborazione Dati.");
    }
    int sharesLocked() {
        return int(program.openReceipts()
                       ->openRecordset("SELECT Count(*) FROM GiustifCorsi WHERE RevisoreRichiesto = 'S'")
                       ->field(0)
                       .numberValue());
    }
};

TEST_F(ReceiptsLinkTest, TheModesAgainstAnotherProgramHoldingTheFile) {
    buildClosed();
    OtherWorkstation other(g_PathMdbVX7310, program.receiptsPassword());
    EXPECT_EQ(errorNumberOf([] { ApriConnessioneVX7310("ESCLUSIVO"); }), kl::dberr::DatabaseOpenedExclusively);
    EXPECT_EQ(g_cnVX7310, nullptr);
    ApriConnessioneVX7310("Multiutenza");
    EXPECT_TRUE(g_cnVX7310->isOpen()) << "shared users coexist";
    ApriConnessioneVX7310("qualsiasi");
    EXPECT_FALSE(g_cnVX7310->options().exclusive) << "any other mode text opens shared";
    ChiudiConnessioneVX7310();
    other.leave();

    ApriConnessioneVX7310("esclusivo");
    EXPECT_FALSE(anotherCanConnect()) << "an exclusive opening keeps others out";
    ChiudiConnessioneVX7310();
}

TEST_F(ReceiptsLinkTest, TheExclusiveProbe) {
    buildClosed();
    {
        OtherWorkstation other(g_PathMdbVX7310, program.receiptsPassword());
        expectOthersConnected();
        EXPECT_FALSE(VerificaAperturaDB());
        EXPECT_EQ(g_cnVX7310, nullptr);
        dialogs.verify();

        g_ModoEsecuzione = "DEBUG";
        dialogs.expectMessageContaining("Errore 3356\r\n").withButtons(kl::Buttons::Ok);
        expectOthersConnected();
        EXPECT_FALSE(VerificaAperturaDB());
        dialogs.verify();
        g_ModoEsecuzione.clear();
    }
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_TRUE(VerificaAperturaDB()) << "our own shared connection is replaced, not an obstacle";
    EXPECT_TRUE(g_cnVX7310->options().exclusive);
    EXPECT_FALSE(anotherCanConnect());
    ChiudiConnessioneVX7310();

    kl::IniFile(program.iniPath()).write("DATABASE ESTERNI", "Password_VX7310", "sbagliata");
    expectOthersConnected();
    EXPECT_FALSE(VerificaAperturaDB()) << "a wrong password never raises";
    EXPECT_EQ(g_cnVX7310, nullptr);
    g_PathMdbVX7310 = folder.filePath("Manca.mdb");
    expectOthersConnected();
    EXPECT_FALSE(VerificaAperturaDB()) << "nor does a missing file";
    EXPECT_EQ(g_cnVX7310, nullptr);
    dialogs.verify();
}

// The unlock's probe is the same probe with its own second line.
TEST_F(ReceiptsLinkTest, TheUnlocksProbeSpeaksOfTheUpdate) {
    buildClosed();
    const QString update = "Durante l'aggiornamento dei dati nessuna altra postazione deve essere connessa.";
    {
        OtherWorkstation other(g_PathMdbVX7310, program.receiptsPassword());
        g_ModoEsecuzione = "DEBUG";
        dialogs.expectMessageContaining("Errore 3356\r\n").withButtons(kl::Buttons::Ok);
        expectOthersConnected(update);
        EXPECT_FALSE(VerificaAperturaDB(ScopoAccessoEsclusivo::Aggiornamento));
        EXPECT_EQ(g_cnVX7310, nullptr);
        dialogs.verify();
        g_ModoEsecuzione.clear();
    }
    const auto mostrati = dialogs.shown().size();
    EXPECT_TRUE(VerificaAperturaDB(ScopoAccessoEsclusivo::Aggiornamento));
    EXPECT_TRUE(g_cnVX7310->options().exclusive);
    EXPECT_EQ(dialogs.shown().size(), mostrati);
    ChiudiConnessioneVX7310();
}

TEST_F(ReceiptsLinkTest, TheWholeTableWayInIsExclusive) {
    buildClosed();
    {
        OtherWorkstation other(g_PathMdbVX7310, program.receiptsPassword());
        EXPECT_EQ(errorNumberOf([] { ApriDbVX7310(); }), kl::dberr::DatabaseOpenedExclusively);
        EXPECT_EQ(g_dbVX7310, nullptr);
    }
    ApriDbVX7310();
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_TRUE(g_cnVX7310->isOpen()) << "one program may hold both ways in";
    EXPECT_FALSE(anotherCanConnect());
    ChiudiConnessioneVX7310();
    ChiudiDbVX7310();
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_TRUE(nothingHeldHere());
}

// The whole-table way in shared in place for the steps that follow it: the
// file is never let go in between, so no other workstation can take it
// exclusively at that moment (its presence lock stays the same lock file,
// which the last holder would remove), nor afterwards; others may connect
// once it is shared.
TEST_F(ReceiptsLinkTest, TheWholeTableWayInBecomesTheSharedConnectionWithoutLettingTheFileGo) {
    buildClosed();
    ApriDbVX7310();
    const LockFileWatch watch(kl::db::FileLock::lockFilePath(g_PathMdbVX7310));
    CondividiDbVX7310();
    EXPECT_TRUE(watch.stillTheSameFile()) << "the file was let go between the two holds";
    EXPECT_EQ(g_dbVX7310, nullptr);
    ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
    EXPECT_FALSE(g_cnVX7310->options().exclusive);
    EXPECT_EQ(kl::test::visitFromAnotherWorkstation(g_PathMdbVX7310, program.receiptsPassword(), true),
              kl::dberr::DatabaseOpenedExclusively);
    EXPECT_TRUE(anotherCanConnect());
    EXPECT_GT(g_cnVX7310->openRecordset("SELECT Count(*) FROM ElencoGiustif")->field(0).numberValue(), 0);
    ChiudiConnessioneVX7310();
    EXPECT_TRUE(nothingHeldHere());
}

// With a transaction of the whole-table way in still open, the connection
// is opened anew: closing the way in undoes the transaction, as it did.
TEST_F(ReceiptsLinkTest, TheWholeTableWayInWithATransactionOpenIsClosedBeforeTheSharedConnection) {
    buildClosed();
    ApriDbVX7310();
    g_dbVX7310->beginTrans();
    g_dbVX7310->execute("DELETE * FROM ElencoGiustif", kl::FailOnError);
    CondividiDbVX7310();
    EXPECT_EQ(g_dbVX7310, nullptr);
    ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
    EXPECT_FALSE(g_cnVX7310->inTransaction());
    EXPECT_GT(g_cnVX7310->openRecordset("SELECT Count(*) FROM ElencoGiustif")->field(0).numberValue(), 0);
    EXPECT_TRUE(anotherCanConnect());
    ChiudiConnessioneVX7310();
}

// The hold of a command that works on the whole tables: the window's
// connection comes back shared however the hold ends, and no other station
// can enter while the probe's connection gives way to g_dbVX7310.
TEST_F(ReceiptsLinkTest, TheExclusiveHoldGivesTheSharedConnectionBackOnEveryWayOut) {
    build();
    const auto condivisaDiNuovo = [] { return g_cnVX7310 && g_cnVX7310->isOpen() && !g_cnVX7310->options().exclusive; };
    {
        OtherWorkstation other(g_PathMdbVX7310, program.receiptsPassword());
        expectOthersConnected();
        TenutaEsclusivaVX7310 rifiutata;
        EXPECT_FALSE(rifiutata.concessa());
        EXPECT_TRUE(condivisaDiNuovo()) << "refused: the window keeps working";
        EXPECT_EQ(g_dbVX7310, nullptr);
        dialogs.verify();
    }
    {
        TenutaEsclusivaVX7310 tenuta;
        ASSERT_TRUE(tenuta.concessa());
        EXPECT_EQ(g_cnVX7310, nullptr);
        ASSERT_NE(g_dbVX7310, nullptr);
        EXPECT_TRUE(g_dbVX7310->options().exclusive);
        EXPECT_FALSE(anotherCanConnect());
    }
    EXPECT_TRUE(condivisaDiNuovo());
    EXPECT_EQ(g_dbVX7310, nullptr);
    try {
        TenutaEsclusivaVX7310 tenuta;
        throw kl::AppError(3021, "Nessun record corrente.");
    } catch (const kl::AppError&) {
    }
    EXPECT_TRUE(condivisaDiNuovo()) << "an error on the way out";
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_TRUE(anotherCanConnect());
}

TEST_F(ReceiptsLinkTest, LockingTheDossierQuoteShares) {
    dossier.addActivity({.idAttivita = 2001, .denCorso = "Altra pratica"}).receipts.set("NumPratica", "2009/9999");
    dossier.addQuoteShare(kGiustifTutor, kAnnualitaNormale, 2001, "b", 2, 10, 1);
    buildClosed();
    ImpostaRevisoreRichiesto("2009/5555");
    EXPECT_EQ(sharesLocked(), 0) << "a dossier without shares: nothing changes, nothing is said";
    ImpostaRevisoreRichiesto(kNumPratica);
    EXPECT_EQ(sharesLocked(), 9) << "every share of the dossier's courses, the other dossier's left";
    EXPECT_EQ(g_cnVX7310, nullptr);

    g_PathMdbVX7310 = folder.filePath("Manca.mdb");
    dialogs.expectMessageContaining("3024 - ").withIcon(kl::Icon::None);
    ImpostaRevisoreRichiesto(kNumPratica);
    dialogs.verify();
}

TEST_F(ReceiptsLinkTest, ReceiptsReadyForTheDefinitiveFinalReport) {
    buildClosed();
    const auto receipts = [this](const char* statement) {
        program.openReceipts()->execute(statement, kl::FailOnError);
    };
    EXPECT_EQ(VerificaGiustificativiVX7310(), "Non tutti i giustificativi collegati alla pratica risultano vidimati.")
        << "first check first, also with recognised amounts missing";
    receipts("UPDATE ElencoGiustif SET DocumentoVidimato = True");
    EXPECT_EQ(VerificaGiustificativiVX7310(),
              "Esistono quote parte legate alla pratica per le quali non è stato indicato l'importo riconosciuto.");
    receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 1");
    receipts("UPDATE GiustifCorsi SET TotDocumentiCif = Null WHERE ProgrGiustificativo = '000000'");
    EXPECT_EQ(VerificaGiustificativiVX7310(),
              "Sulla pratica esistono quote parte di tipo CIF per le quali non è stato indicato il numero di documenti "
              "CIF.");
    receipts("UPDATE GiustifCorsi SET TotDocumentiCif = 3");
    EXPECT_EQ(VerificaGiustificativiVX7310(), "");
    EXPECT_EQ(g_dbVX7310, nullptr);

    OtherWorkstation other(g_PathMdbVX7310, program.receiptsPassword());
    EXPECT_EQ(VerificaGiustificativiVX7310(), "La base dati di VX7310 non è accessibile in modalità esclusiva.");
    EXPECT_EQ(g_dbVX7310, nullptr);
}

TEST_F(ReceiptsLinkTest, SeatDataOfTheFinalReport) {
    dossier.addFinalReport();
    build();
    EXPECT_TRUE(VerificaDatiSedeRendiconto());
    sql("UPDATE Rendiconti SET TelAmmRend = Null");
    EXPECT_FALSE(VerificaDatiSedeRendiconto()) << "separate administrative seat incomplete";
    sql("UPDATE Rendiconti SET AmmCoincide = True");
    EXPECT_TRUE(VerificaDatiSedeRendiconto()) << "the administrative seat is the seat";
    sql("UPDATE Rendiconti SET RiferimentoRend = ''");
    EXPECT_FALSE(VerificaDatiSedeRendiconto());

    g_NumPratica = "2009/5555";
    dialogs.expectMessageContaining("3021 - ");
    EXPECT_FALSE(VerificaDatiSedeRendiconto());
    dialogs.verify();
}

}  // namespace

namespace {

// The sample program folder holds this dossier on this structure.
TEST_F(ReceiptsLinkTest, TheSampleReceiptsDatabaseIsAcceptedAndOtherFilesAreRefused) {
    buildClosed();
    g_cFileINI.setNomeFile(program.iniPath());
    EXPECT_TRUE(VerificaBaseDatiVX7310(g_PathMdbVX7310));
    EXPECT_TRUE(dialogs.shown().empty());

    g_PathMdbVX7310 = program.localDatabasePath();
    dialogs.expectMessage("La base dati selezionata non è quella dell'applicativo VX7310.");
    EXPECT_FALSE(VerificaBaseDatiVX7310(g_PathMdbVX7310)) << "another program's database";

    QFile junk(folder.filePath("Appunti.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    g_PathMdbVX7310 = junk.fileName();
    dialogs.expectMessage("La base dati selezionata non è quella corretta. Consultare la guida in linea.");
    EXPECT_FALSE(VerificaBaseDatiVX7310(g_PathMdbVX7310)) << "no database at all";
    dialogs.verify();
    EXPECT_EQ(g_cnVX7310, nullptr);
    g_cFileINI.setNomeFile(QString());
}

}  // namespace
