#include "maintenance/DatabaseBackups.h"

#include "../startup/StartupFixture.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/Clock.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QFile>

namespace {

QByteArray bytesDelFileBackup(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DatabaseBackupsTest : public StartupFixture {
protected:
    void SetUp() override {
        kl::setClock(&orologio);
        build();
    }
    void TearDown() override { kl::setClock(nullptr); }
    QString nelProgramma(const QString& nome) const { return program.folder() + "/" + nome; }

    kl::ManualClock orologio{QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7))};
};

TEST_F(DatabaseBackupsTest, StampOfDateAndTimeWithoutSeparators) {
    EXPECT_EQ(DataOraPerNomeFile(), "01032026_090507");
    orologio.setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0)));
    EXPECT_EQ(DataOraPerNomeFile(), "31122026_235900");
}

TEST_F(DatabaseBackupsTest, CopiesOfBothDatabasesAndTheirRestore) {
    const QString copiaVX = nelProgramma("copiaTenutaDoc.mdb");
    const QString copiaKL = nelProgramma("copiaKL5500.mdb");
    ApriConnessioneVX7310("ESCLUSIVO");
    dialogs.expectMessageContaining("sono state create le copie delle basi dati di KL e di VX:")
        .withTitle("Creazione file di backup.");
    EXPECT_TRUE(CreaCopieBackupBasiDati(copiaVX, copiaKL));
    ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
    EXPECT_FALSE(g_cnVX7310->options().exclusive) << "left open shared";
    EXPECT_TRUE(g_dbKL5500->isOpen());

    sql("DELETE * FROM Corsi_Spese_Approvate");
    sqlReceipts("DELETE * FROM GiustifCorsi");
    ChiudiConnessioneVX7310();
    QString errori;
    EXPECT_TRUE(ripristinaDDBB(copiaKL, copiaVX, &errori)) << errori.toStdString();
    EXPECT_GT(number("SELECT Count(*) FROM Corsi_Spese_Approvate"), 0);
    EXPECT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
    g_dbKL5500->close();
    ChiudiConnessioneVX7310();
    EXPECT_EQ(bytesDelFileBackup(program.localDatabasePath()), bytesDelFileBackup(copiaKL));
    EXPECT_EQ(bytesDelFileBackup(program.receiptsDatabasePath()), bytesDelFileBackup(copiaVX));
    EXPECT_TRUE(QFile::exists(copiaKL) && QFile::exists(copiaVX)) << "the copies stay";
}

// A copy named that is not there is a restore that failed, told with the
// copy's name: neither database is put back, so that the two are never left
// one restored and one not. An empty name asks no restore of its database.
TEST_F(DatabaseBackupsTest, AMissingCopyIsAFailedRestoreAndNeitherDatabaseIsPutBack) {
    const QString copiaKL = nelProgramma("copiaKL5500.mdb");
    const QString copiaVX = nelProgramma("copiaTenutaDoc.mdb");
    g_dbKL5500->close();
    QFile::copy(program.localDatabasePath(), copiaKL);
    g_dbKL5500->reopen();
    ChiudiConnessioneVX7310();
    QFile::copy(program.receiptsDatabasePath(), copiaVX);
    ApriConnessioneVX7310("MULTIUTENZA");
    sql("DELETE * FROM Corsi_Spese_Approvate");
    sqlReceipts("DELETE * FROM GiustifCorsi");
    ChiudiConnessioneVX7310();
    g_dbKL5500->close();
    const QByteArray localePrima = bytesDelFileBackup(program.localDatabasePath());
    const QByteArray ricevutePrima = bytesDelFileBackup(program.receiptsDatabasePath());
    g_dbKL5500->reopen();
    for (const bool ricevute : {true, false}) {
        SCOPED_TRACE(ricevute ? "the receipts copy missing" : "the local copy missing");
        const QString mancante = nelProgramma("inesistente.mdb");
        QString errori;
        EXPECT_FALSE(ricevute ? ripristinaDDBB(copiaKL, mancante, &errori)
                              : ripristinaDDBB(mancante, copiaVX, &errori));
        EXPECT_EQ(errori, mancante + ": 53 - Impossibile trovare il file");
        EXPECT_TRUE(g_dbKL5500->isOpen()) << "the steps after the failure still run";
        g_dbKL5500->close();
        ChiudiConnessioneVX7310();
        EXPECT_EQ(bytesDelFileBackup(program.localDatabasePath()), localePrima) << "not put back";
        EXPECT_EQ(bytesDelFileBackup(program.receiptsDatabasePath()), ricevutePrima) << "not put back";
        g_dbKL5500->reopen();
    }
}

// A restore refused leaves the file as it was, and the steps after it run.
TEST_F(DatabaseBackupsTest, AFailedRestoreLeavesTheFile) {
    const QString copiaKL = nelProgramma("copiaKL5500.mdb");
    g_dbKL5500->close();
    QFile::copy(program.localDatabasePath(), copiaKL);
    g_dbKL5500->reopen();
    const QByteArray ricevutePrima = [&] {
        ChiudiConnessioneVX7310();
        return bytesDelFileBackup(program.receiptsDatabasePath());
    }();
    {
        kl::test::OtherWorkstation altra(program.receiptsDatabasePath(), program.receiptsPassword());
        // The receipts copy is the local database: its restore is refused
        // while another workstation holds the receipts database.
        QString errori;
        EXPECT_FALSE(ripristinaDDBB(QString(), copiaKL, &errori));
        EXPECT_TRUE(errori.contains(g_PathMdbVX7310)) << errori.toStdString();
        EXPECT_TRUE(g_dbKL5500->isOpen()) << "the steps after the failure still run";
    }
    ChiudiConnessioneVX7310();
    EXPECT_EQ(bytesDelFileBackup(program.receiptsDatabasePath()), ricevutePrima) << "present and as it was";
}

TEST_F(DatabaseBackupsTest, DossierQuoteSharesRoundedToCentsWhenTheReceiptsDatabaseIsFree) {
    const auto quote = [&] {
        ApriConnessioneVX7310("MULTIUTENZA");
        QStringList righe;
        auto rs = g_cnVX7310->openRecordset(
            "SELECT IdAttivita, QuotaParteEuro FROM GiustifCorsi ORDER BY "
            "CodGiustificativo",
            kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) righe << kl::CStr(rs->field(0)) + "|" + kl::CStr(rs->field(1));
        ChiudiConnessioneVX7310();
        return righe;
    };
    ApriConnessioneVX7310("MULTIUTENZA");
    g_cnVX7310->execute("DELETE * FROM GiustifCorsi", kl::FailOnError);
    g_cnVX7310->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (5555, 'altra')", kl::FailOnError);
    // Currency keeps four decimals: 10.125 and 10.135 go to the even cent.
    for (const char* valori : {"1001, 10.125", "1001, 10.135", "1002, 7.5", "5555, 3.3333"})
        g_cnVX7310->execute(QString("INSERT INTO GiustifCorsi (IdAttivita, QuotaParteEuro) VALUES (") + valori + ")",
                            kl::FailOnError);
    ChiudiConnessioneVX7310();
    {
        kl::test::OtherWorkstation altra(program.receiptsDatabasePath(), program.receiptsPassword());
        EXPECT_EQ(errorNumberOf([] { VerificaQuoteParteVX7310Esclusivo(kl::test::fixture::kNumPratica); }), 3356);
        EXPECT_FALSE(g_cnVX7310) << "no connection left behind";
    }
    EXPECT_EQ(quote(), QStringList({"1001|10,125", "1001|10,135", "1002|7,5", "5555|3,3333"}));
    VerificaQuoteParteVX7310Esclusivo(kl::test::fixture::kNumPratica);
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen());
    EXPECT_EQ(quote(), QStringList({"1001|10,12", "1001|10,14", "1002|7,5", "5555|3,3333"}))
        << "only the dossier's shares";
}

}  // namespace
