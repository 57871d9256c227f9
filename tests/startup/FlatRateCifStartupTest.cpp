#include "startup/FlatRateCifStartup.h"
#include "startup/UnfinishedRunChoice.h"
#include "startup/UnfinishedRunRestore.h"

#include "StartupFixture.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "core/cFileINI.h"
#include "maintenance/DatabaseBackups.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "platform/base/EndProgram.h"
#include "platform/db/ChangeCounter.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileHold.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <optional>

#include <sys/resource.h>

namespace {

using kl::test::fixture::kCorso;

const QString kDomandaCorrezioneCIF =
    "Per la pratica selezionata, per la quale è già avvenuta la stampa e trasmissione dei dati di Consuntivo, \r\n"
    "sono presenti una o più quote parte CIF a forfait gestite in una modalità ora non più prevista.\r\n"
    "Su richiesta della Regione è stato creato un automatismo che permette, evitando la richiesta di sblocco,\r\n"
    "di rimuovere la quota parte CIF e di allineare l'importo del Consuntivo.\r\n"
    "Procedere con l'aggiornamento ora?\r\n"
    "(E' possibile eseguirlo anche ai successivi avvii).";
const QString kErroreCorrezioneCIF =
    "L'operazione di aggiornamento non è andata a buon fine. E' possibile ritentare l'aggiornamento automatico al "
    "prossimo avvio. Se il problema persiste contattare l'assistenza tecnica riportando questo messaggio";

QByteArray bytesDelFileCIF(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FlatRateCifStartupTest : public StartupFixture {
protected:
    // The fixture course on a POR-4 course with its flat-rate share of `c`
    // euro, a public macro-item 2 of `p` and a private 17 of `r`, counted
    // with the given code.
    void prepara(double p, double r, double c, int conteggio, bool revisore = true) {
        dossier.addConsuntivoItem(kCorso, 2, 1, p);
        dossier.addConsuntivoItem(kCorso, 17, 1, r);
        if (revisore) dossier.addFinalReport().set("DataRichiestaRevisore", "10/05/2010");
        build();
        sql(QString("UPDATE Corsi SET ConteggioContrPrivato = %1 WHERE IdAttivita = %2").arg(conteggio).arg(kCorso));
        sqlReceipts(QString("UPDATE Corsi SET TipoPOR = 4 WHERE IdAttivita = %1").arg(kCorso));
        sqlReceipts(QString("UPDATE GiustifCorsi SET QuotaParteEuro = %1 WHERE AnnualitaCIF = '0000'").arg(c));
        ChiudiConnessioneVX7310();
    }
    QStringList consuntivi() {
        return rows(QString("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi WHERE IdAttivita = %1 ORDER BY "
                            "Cod_Gruppo_M")
                        .arg(kCorso));
    }
    int quoteForfait() {
        auto db = program.openReceipts();
        auto rs = db->openRecordset("SELECT Count(*) FROM GiustifCorsi WHERE AnnualitaCIF = '0000'",
                                    kl::RecordsetType::Snapshot);
        return static_cast<int>(rs->field(0).numberValue());
    }
    QStringList copie() const { return QDir(program.folder()).entryList({"CIF_40_*"}, QDir::Files, QDir::Name); }
    void rispondiSi() {
        dialogs.expectMessage(kDomandaCorrezioneCIF)
            .withTitle("Correzione automatica del Consuntivo.")
            .answer(kl::Answer::Yes);
        dialogs.expectMessageContaining("sono state create le copie delle basi dati di KL e di VX:");
    }
};

TEST_F(FlatRateCifStartupTest, CountingCode15SharesTheReductionInProportion) {
    prepara(100, 50, 10, 15);
    rispondiSi();
    dialogs.expectMessage("Operazione di aggiornamento effettuata.");
    BloccoQuoteParteCIFForfait();
    EXPECT_EQ(consuntivi(), (QStringList{"2|93,33", "17|46,67"}));
    EXPECT_EQ(quoteForfait(), 0);
    EXPECT_EQ(copie().size(), 2) << "both databases copied first";
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen()) << "the block leaves the connection closed";
}

TEST_F(FlatRateCifStartupTest, CountingCode15PrivateShareMakesUpTheReducedTotal) {
    prepara(3, 1, 0.02, 15);
    rispondiSi();
    dialogs.expectMessage("Operazione di aggiornamento effettuata.");
    BloccoQuoteParteCIFForfait();
    EXPECT_EQ(consuntivi(), (QStringList{"2|2,98", "17|1"})) << "2.98 + 0.99 misses 3.98";
}

TEST_F(FlatRateCifStartupTest, ZeroTotalGivesErrorAndBothDatabasesComeBackByteForByte) {
    prepara(0, 0, 10, 15);
    rispondiSi();
    dialogs.expectMessage(kErroreCorrezioneCIF);
    BloccoQuoteParteCIFForfait();
    dialogs.verify();
    const QStringList nomi = copie();
    ASSERT_EQ(nomi.size(), 2);
    const QString copiaKL = program.folder() + "/" + nomi.filter("KL5500.mdb").value(0);
    const QString copiaVX = program.folder() + "/" + nomi.filter("TenutaDoc.mdb").value(0);
    g_dbKL5500->close();
    ChiudiConnessioneVX7310();
    EXPECT_EQ(bytesDelFileCIF(program.localDatabasePath()), bytesDelFileCIF(copiaKL));
    EXPECT_EQ(bytesDelFileCIF(program.receiptsDatabasePath()), bytesDelFileCIF(copiaVX));
    g_dbKL5500->reopen();
    EXPECT_EQ(consuntivi(), (QStringList{"2|0", "17|0"}));
    EXPECT_EQ(quoteForfait(), 1);
}

// The failed correction's restore holds the receipts database from before
// the correction's own hold goes, and before the program's handles on it
// close, until its copy is back: another workstation that commits as that
// hold is asked for, or as the copy begins to replace the file, is refused.
class FlatRateCifFailedRestoreTest : public FlatRateCifStartupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FlatRateCifFailedRestoreTest, AnotherWorkstationsCommitDuringTheFailedCorrectionsRestoreIsRefused) {
    const bool allaPresa = GetParam();
    prepara(0, 0, 10, 15);
    rispondiSi();
    dialogs.expectMessage(kErroreCorrezioneCIF);
    const QString riga = "INSERT INTO PraticheDaGestire (NumPratica) VALUES ('2010/77')";
    std::optional<kl::test::VisitAsHoldIsAskedFor> allaRichiesta;
    std::optional<kl::test::VisitAsReplacementBegins> allaSostituzione;
    if (allaPresa)
        allaRichiesta.emplace(program.receiptsDatabasePath(), program.receiptsDatabasePath(),
                              program.receiptsPassword(), riga);
    else
        allaSostituzione.emplace(program.receiptsDatabasePath(), program.receiptsDatabasePath(),
                                 program.receiptsPassword(), riga);
    BloccoQuoteParteCIFForfait();
    dialogs.verify();
    const std::optional<int> esito = allaPresa ? allaRichiesta->outcome() : allaSostituzione->outcome();
    ASSERT_TRUE(esito.has_value()) << "the other workstation never tried";
    EXPECT_EQ(*esito, kl::dberr::FileInUse) << "the commit went in while the receipts database was not held";
    const QString copiaVX = program.folder() + "/" + copie().filter("TenutaDoc.mdb").value(0);
    ChiudiConnessioneVX7310();
    EXPECT_EQ(bytesDelFileCIF(program.receiptsDatabasePath()), bytesDelFileCIF(copiaVX));
}

INSTANTIATE_TEST_SUITE_P(Moments, FlatRateCifFailedRestoreTest, ::testing::Values(true, false), [](const auto& info) {
    return info.param ? "AsItsHoldIsAskedFor" : "AsTheCopyReplacesTheFile";
});

// Counting codes 14 and 99 take the shares off the public total alone; any
// other code keeps both totals (the shares are still removed).
struct CasoConteggio {
    int codice;
    QStringList totali;
};

class FlatRateCifCountingCodeTest : public FlatRateCifStartupTest,
                                    public ::testing::WithParamInterface<CasoConteggio> {};

TEST_P(FlatRateCifCountingCodeTest, OnlyCode15SharesTheReductionWithThePrivateTotal) {
    prepara(100, 50, 10, GetParam().codice);
    rispondiSi();
    dialogs.expectMessage("Operazione di aggiornamento effettuata.");
    BloccoQuoteParteCIFForfait();
    dialogs.verify();
    EXPECT_EQ(consuntivi(), GetParam().totali);
    EXPECT_EQ(quoteForfait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Codici, FlatRateCifCountingCodeTest,
                         ::testing::Values(CasoConteggio{14, {"2|90", "17|50"}}, CasoConteggio{99, {"2|90", "17|50"}},
                                           CasoConteggio{7, {"2|100", "17|50"}}));

// Two private approved items, or two consuntivo rows of one public
// macro-item: the correction is refused and nothing is changed or restored.
class FlatRateCifDuplicatesTest : public FlatRateCifStartupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FlatRateCifDuplicatesTest, DuplicateItemsRefuseTheCorrection) {
    if (GetParam())
        dossier.addApprovedItem(kCorso, 17, 2, 0, 0, 100.00);
    else
        dossier.addConsuntivoItem(kCorso, 2, 2, 5);
    prepara(100, 50, 10, 15);
    const QStringList prima = consuntivi();
    rispondiSi();
    dialogs.expectMessage(
        "Operazione di aggiornamento non effettuabile a causa dello stato praticolare della spesa (più spese private "
        "o più macrovoci pubbliche.");
    BloccoQuoteParteCIFForfait();
    dialogs.verify();
    EXPECT_EQ(consuntivi(), prima);
    EXPECT_EQ(quoteForfait(), 1);
}

INSTANTIATE_TEST_SUITE_P(PrivateOPubbliche, FlatRateCifDuplicatesTest, ::testing::Bool());

// A directive that manages client companies: the private row goes to 0, the
// public one drops by the share, and the client-company totals follow;
// when they cannot follow within one euro the whole correction is undone
// from the copies.
class FlatRateCifClientCompanyTest : public FlatRateCifStartupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FlatRateCifClientCompanyTest, TheCompaniesFollowOrBothDatabasesAreRestored) {
    const bool allineabile = GetParam();
    dossier.addConsuntivoItem(kCorso, 11, 1, 100);
    dossier.addConsuntivoItem(kCorso, 17, 1, 50);
    dossier.addFinalReport().set("DataRichiestaRevisore", "10/05/2010");
    build();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql(QString("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (%1, 12, "
                "1, 100)")
            .arg(kCorso));
    if (!allineabile)
        sql(QString("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
                    "Cod_Spesa_M, TotaleSpesa) VALUES (%1, 'PROD', 7, 0, 11, 1, 40)")
                .arg(kCorso));
    sqlReceipts(QString("UPDATE Corsi SET TipoPOR = 4 WHERE IdAttivita = %1").arg(kCorso));
    sqlReceipts("UPDATE GiustifCorsi SET QuotaParteEuro = 10 WHERE AnnualitaCIF = '0000'");
    ChiudiConnessioneVX7310();
    rispondiSi();
    dialogs.expectMessage(allineabile ? QString("Operazione di aggiornamento effettuata.") : kErroreCorrezioneCIF);
    BloccoQuoteParteCIFForfait();
    dialogs.verify();
    const QStringList totali = rows(
        QString("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi WHERE IdAttivita = %1 ORDER BY Cod_Gruppo_M")
            .arg(kCorso));
    const QStringList attivita =
        rows(QString("SELECT TotaleSpesa FROM ConsuntiviAttivita WHERE IdAttivita = %1").arg(kCorso));
    if (allineabile) {
        EXPECT_EQ(totali, (QStringList{"11|90", "17|0"}));
        EXPECT_EQ(attivita, QStringList{"90"});
        EXPECT_EQ(quoteForfait(), 0);
        return;
    }
    const QStringList nomi = copie();
    ASSERT_EQ(nomi.size(), 2);
    g_dbKL5500->close();
    EXPECT_EQ(bytesDelFileCIF(program.localDatabasePath()),
              bytesDelFileCIF(program.folder() + "/" + nomi.filter("KL5500.mdb").value(0)));
    EXPECT_EQ(bytesDelFileCIF(program.receiptsDatabasePath()),
              bytesDelFileCIF(program.folder() + "/" + nomi.filter("TenutaDoc.mdb").value(0)));
    g_dbKL5500->reopen();
    EXPECT_EQ(totali, (QStringList{"11|100", "17|50"}));
    EXPECT_EQ(attivita, QStringList{"100"});
    EXPECT_EQ(quoteForfait(), 1);
}

INSTANTIATE_TEST_SUITE_P(Allineabile, FlatRateCifClientCompanyTest, ::testing::Bool());

// The first checks of the correction are inside its trap: an error there
// gives "Errore" and the restore, not the end of the start-up.
TEST_F(FlatRateCifStartupTest, AnErrorInTheFirstChecksGivesErrorAndTheRestore) {
    prepara(100, 50, 10, 15);
    std::unique_ptr<kl::db::StatementFailure> guasto;
    dialogs.expectMessage(kDomandaCorrezioneCIF).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("sono state create le copie delle basi dati di KL e di VX:").andDo([&] {
        guasto = std::make_unique<kl::db::StatementFailure>("HAVING");
    });
    dialogs.expectMessage(kErroreCorrezioneCIF);
    BloccoQuoteParteCIFForfait();
    dialogs.verify();
    ASSERT_TRUE(guasto && guasto->fired());
    EXPECT_EQ(consuntivi(), (QStringList{"2|100", "17|50"}));
    EXPECT_EQ(quoteForfait(), 1);
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen());
}

TEST_F(FlatRateCifStartupTest, AnswerNoChangesNothingAndCopiesNothing) {
    prepara(100, 50, 10, 15);
    dialogs.expectMessage(kDomandaCorrezioneCIF).answer(kl::Answer::No);
    BloccoQuoteParteCIFForfait();
    EXPECT_EQ(consuntivi(), (QStringList{"2|100", "17|50"}));
    EXPECT_EQ(quoteForfait(), 1);
    EXPECT_TRUE(copie().isEmpty());
}

TEST_F(FlatRateCifStartupTest, OtherUsersConnectedStopTheCorrection) {
    prepara(100, 50, 10, 15);
    kl::test::OtherWorkstation altra(program.receiptsDatabasePath(), program.receiptsPassword());
    dialogs.expectMessage(kDomandaCorrezioneCIF).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Attenzione: altri utenti sono connessi alla base dati di VX7310.");
    dialogs.expectMessage("Non è stato possibile effettuare l'aggiornamento dei dati.");
    BloccoQuoteParteCIFForfait();
    EXPECT_EQ(consuntivi(), (QStringList{"2|100", "17|50"}));
    EXPECT_TRUE(copie().isEmpty());
}

TEST_F(FlatRateCifStartupTest, ForbiddenShareBeforeTheAuditorRequestEndsTheProgram) {
    prepara(100, 50, 10, 15, false);
    dialogs.expectMessageContaining("E' stata riscontrata la presenza di quote parte cif a forfait")
        .withTitle("Controllo gestione CIF a Forfait");
    dialogs.expectMessage("Non è possibile proseguire nell'utilizzo dell'applicativo.").withTitle("Chiusura KL5500");
    EXPECT_THROW(BloccoQuoteParteCIFForfait(), kl::ProgramEnded);
    dialogs.verify();
    ApriConnessioneVX7310("MULTIUTENZA");
    sqlReceipts("UPDATE GiustifCorsi SET ConsuntivoStampato = 'S'");
    ChiudiConnessioneVX7310();
    if (!g_dbKL5500->isOpen()) g_dbKL5500->reopen();
    BloccoQuoteParteCIFForfait();  // printed consuntivo: the start-up goes on, nothing asked
    EXPECT_EQ(consuntivi(), (QStringList{"2|100", "17|50"}));
}

// The correction commits the two databases one after the other: from its
// copies until it has ended (done, or both put back) its record names them,
// so that a start after a crash in between puts both back.
class FlatRateCifRecordTest : public FlatRateCifStartupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FlatRateCifRecordTest, TheCorrectionIsRecordedUntilItHasEnded) {
    const bool riesce = GetParam();
    prepara(riesce ? 100 : 0, riesce ? 50 : 0, 10, 15);
    rispondiSi();
    std::optional<RegistroCorsa> registro;
    std::optional<quint32> contatore;
    std::optional<StatoRicevute> stato;
    dialogs.expectMessage(riesce ? QString("Operazione di aggiornamento effettuata.") : kErroreCorrezioneCIF)
        .andDo([&] {
            QFile file(FileRegistroCorsa());
            if (file.open(QIODevice::ReadOnly)) registro = LeggiRegistroCorsa(file.readAll(), nullptr);
            contatore = kl::db::committedChangeCounter(program.receiptsDatabasePath());
            if (registro)
                stato = StatoDelleRicevute(*registro,
                                           kl::db::FileHold(registro->vx7310, kl::db::FileHold::WhenRefused::OnlyLook));
        });
    BloccoQuoteParteCIFForfait();
    dialogs.verify();
    ASSERT_TRUE(registro);
    const QStringList nomi = copie();
    EXPECT_EQ(*registro,
              (RegistroCorsa{CorsaDueBasiDati::CorrezioneCIF40, "2009/1234", program.localDatabasePath(),
                             program.folder() + "/" + nomi.filter("KL5500.mdb").value(0),
                             program.receiptsDatabasePath(),
                             program.folder() + "/" + nomi.filter("TenutaDoc.mdb").value(0), registro->contatoreVX7310,
                             // Done, the record says so while the box is up.
                             riesce ? StatoCorsa::Terminata : StatoCorsa::InCorso}))
        << "the record names the correction and its copies";
    // The correction's commit carries its last mark, which proves it the
    // correction's end; a copy put back is followed by the record.
    EXPECT_EQ(stato, riesce ? StatoRicevute::UltimoCommitDellaCorsa : StatoRicevute::UgualeAllaCopia)
        << "a start knows the receipts database as the correction left it";
    if (!riesce) {
        EXPECT_EQ(registro->contatoreVX7310, contatore);
    }
    EXPECT_FALSE(QFile::exists(FileRegistroCorsa()));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FlatRateCifRecordTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Done" : "PutBack"; });

TEST_F(FlatRateCifStartupTest, AFailedRestoreLeavesBothFilesAndEndsTheProgram) {
    prepara(0, 0, 10, 15);
    // The disk fills up as soon as the correction has failed (the receipts
    // database is held until its restore, so no other workstation can take
    // it): its file can then not be replaced.
    rispondiSi();
    rlimit salvato{};
    getrlimit(RLIMIT_FSIZE, &salvato);
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    dialogs.expectMessage(kErroreCorrezioneCIF).andDo([&] {
        rlimit limite = salvato;
        limite.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limite);
    });
    dialogs.expectMessageContaining("Il ripristino delle basi dati dalle copie di backup non è riuscito")
        .withTitle("Chiusura KL5500")
        .andDo([&] { setrlimit(RLIMIT_FSIZE, &salvato); });
    EXPECT_THROW(BloccoQuoteParteCIFForfait(), kl::ProgramEnded);
    setrlimit(RLIMIT_FSIZE, &salvato);
    std::signal(SIGXFSZ, segnale);
    EXPECT_TRUE(QFile::exists(program.localDatabasePath()));
    EXPECT_TRUE(QFile::exists(program.receiptsDatabasePath()));
    EXPECT_EQ(copie().size(), 2) << "the copies are kept";

    // The record stays: the next start puts both back before opening them.
    const QStringList nomi = copie();
    const QString copiaKL = program.folder() + "/" + nomi.filter("KL5500.mdb").value(0);
    const QString copiaVX = program.folder() + "/" + nomi.filter("TenutaDoc.mdb").value(0);
    ASSERT_TRUE(QFile::exists(FileRegistroCorsa()));
    if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
    ChiudiConnessioneVX7310();
    g_cFileINI.setNomeFile(program.iniPath());
    dialogs
        .expectMessage(
            "La correzione automatica del Consuntivo per la pratica 2009/1234 non è terminata: le basi "
            "dati sono state ripristinate dalle copie\r\n" +
            copiaVX + "\r\n" + copiaKL + "\r\nLa correzione verrà proposta di nuovo all'avvio del programma.")
        .withTitle("Ripristino basi dati");
    RipristinaCorsaNonTerminata();
    dialogs.verify();
    EXPECT_EQ(bytesDelFileCIF(program.localDatabasePath()), bytesDelFileCIF(copiaKL));
    EXPECT_EQ(bytesDelFileCIF(program.receiptsDatabasePath()), bytesDelFileCIF(copiaVX));
    EXPECT_FALSE(QFile::exists(FileRegistroCorsa()));
    g_cFileINI = cFileINI();
}

}  // namespace
