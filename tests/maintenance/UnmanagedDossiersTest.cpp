#include "maintenance/UnmanagedDossiers.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "startup/StartupFixture.h"
#include "support/fixtures/DatabaseListing.h"

namespace {

// Two dossiers in both databases: the fixture's 2009/1234 (kept) and
// 2009/9999 with activity 2001 (removed), each with rows in activity-level
// tables; the closing declaration of 2009/1234 is in Trasmessi.
class UnmanagedDossiersTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        sql("INSERT INTO Corsi (ConteggioContrPrivato, IdAttivita, TipoAttivita, GrupOpe, Operatore, CodDiret, "
            "AnnGest, NumPratica) VALUES (99, 2001, 'C', 'A', 417, 60, '2009', '2009/9999')");
        for (int id : {1001, 2001}) {
            sql(QStringLiteral("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale) VALUES (%1, 'RSSMRA80A01L219X')")
                    .arg(id));
            sql(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (%1, 1, 1)")
                    .arg(id));
        }
        for (const char* pratica : {"2009/1234", "2009/9999"})
            sql(QStringLiteral(
                    "INSERT INTO Trasmessi (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, "
                    "NumPratica) VALUES ('A', 417, '2010', 'C', 60, '2009', '%1')")
                    .arg(QLatin1String(pratica)));
        sql("INSERT INTO PraticheDaGestire (NumPratica) VALUES ('2009/1234')");
        sqlReceipts("DELETE * FROM Corsi");
        sqlReceipts(
            "INSERT INTO Corsi (IdAttivita, GrupOpe, Operatore, NumPratica) VALUES (1001, 'A', 417, '2009/1234')");
        sqlReceipts(
            "INSERT INTO Corsi (IdAttivita, GrupOpe, Operatore, NumPratica) VALUES (2001, 'A', 417, '2009/9999')");
        sqlReceipts(
            "INSERT INTO Corsi (IdAttivita, GrupOpe, Operatore, NumPratica) VALUES (2002, 'A', 417, '2009/9999')");
        sqlReceipts("INSERT INTO PraticheDaGestire (NumPratica) VALUES ('2009/1234')");
    }

    QStringList receipts(const QString& select) {
        auto db = kl::Database::open(g_PathMdbVX7310, kl::OpenOptions::sharedWith(program.receiptsPassword()));
        return kl::test::rowLines(*db, select);
    }
};

TEST_F(UnmanagedDossiersTest, KeepsOnlyTheListedDossiersInBothDatabases) {
    EliminaPraticheNonGestite();

    EXPECT_EQ(rows("SELECT DISTINCT NumPratica FROM Corsi"), QStringList{"2009/1234"});
    EXPECT_EQ(rows("SELECT IdAttivita FROM AllieviIscrizioni"), QStringList{"1001"});
    EXPECT_EQ(rows("SELECT IdAttivita FROM TblMaturati"), QStringList{"1001"});
    EXPECT_EQ(rows("SELECT NumPratica FROM Trasmessi"), QStringList{"2009/1234"});
    // The working context is the kept dossier of the closing declaration; its
    // year, period and currency stay ("C" is no working period).
    EXPECT_EQ(rows("SELECT GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, Valuta "
                   "FROM Impostazioni"),
              QStringList{"A|417|2009|1|60|2009|2009/1234|EURO"});

    EXPECT_EQ(receipts("SELECT IdAttivita FROM Corsi ORDER BY IdAttivita"), QStringList{"1001"});
    EXPECT_EQ(receipts("SELECT NumPratica FROM DaCancellare"), QStringList{"'2009/9999'"});
    EXPECT_FALSE(g_dbVX7310) << "the receipts database is closed again";

    // A second run replaces the list left by the first.
    EliminaPraticheNonGestite();
    EXPECT_TRUE(receipts("SELECT NumPratica FROM DaCancellare").isEmpty());
}

// The context row is edited to the closing declaration's dossier; none is
// ever added.
TEST_F(UnmanagedDossiersTest, TheContextRowIsEditedNeverAdded) {
    sql("UPDATE Trasmessi SET AnnGest = '2008' WHERE NumPratica = '2009/1234'");
    sql("UPDATE Impostazioni SET AnnoSolare = '2011', Quadrimestre = '2', AnnGest = '2007'");
    EliminaPraticheNonGestite();
    EXPECT_EQ(rows("SELECT AnnoSolare, Quadrimestre, AnnGest, NumPratica FROM Impostazioni"),
              QStringList{"2011|2|2008|2009/1234"});

    sql("DELETE * FROM Impostazioni");
    EliminaPraticheNonGestite();
    EXPECT_EQ(number("SELECT Count(*) FROM Impostazioni"), 0);
}

TEST_F(UnmanagedDossiersTest, WithoutAClosingDeclarationTheContextStaysEmpty) {
    sql("DELETE * FROM Trasmessi");
    EliminaPraticheNonGestite();
    EXPECT_EQ(number("SELECT Count(*) FROM Impostazioni"), 0);
    EXPECT_EQ(rows("SELECT DISTINCT NumPratica FROM Corsi"), QStringList{"2009/1234"});
}

TEST_F(UnmanagedDossiersTest, AFailureChangesNeitherDatabase) {
    const QString primaLocale = kl::test::databasePicture(*g_dbKL5500);
    const QStringList primaRicevute = receipts("SELECT IdAttivita, NumPratica FROM Corsi ORDER BY IdAttivita");

    struct Caso {
        const char* frammento;
        int salta;
    };
    // A late statement of the main database, then the receipts database's
    // deletion (run before the main database commits).
    for (const Caso& caso : {Caso{"TblMaturatiAziende", 0}, Caso{"DaCancellare", 1}}) {
        kl::db::StatementFailure guasto(QLatin1String(caso.frammento), caso.salta);
        EXPECT_EQ(errorNumberOf([] { EliminaPraticheNonGestite(); }), 3035) << caso.frammento;
        EXPECT_TRUE(guasto.fired()) << caso.frammento;
        EXPECT_EQ(kl::test::databasePicture(*g_dbKL5500), primaLocale) << caso.frammento;
        EXPECT_EQ(receipts("SELECT IdAttivita, NumPratica FROM Corsi ORDER BY IdAttivita"), primaRicevute)
            << caso.frammento;
        EXPECT_FALSE(g_dbVX7310);
    }
}

// The second of the two commits failing: running the clean-up again
// completes it, and DaCancellare still lists the receipts database's
// removed dossiers.
TEST_F(UnmanagedDossiersTest, AFailedSecondCommitIsCompletedByRunningAgain) {
    {
        kl::db::StatementFailure guasto("COMMIT", 1);
        EXPECT_EQ(errorNumberOf([] { EliminaPraticheNonGestite(); }), 3035);
        EXPECT_TRUE(guasto.fired());
        EXPECT_EQ(guasto.matches(), 2);
    }
    EXPECT_FALSE(g_dbVX7310);
    EliminaPraticheNonGestite();
    EXPECT_EQ(rows("SELECT DISTINCT NumPratica FROM Corsi"), QStringList{"2009/1234"});
    EXPECT_EQ(receipts("SELECT IdAttivita FROM Corsi ORDER BY IdAttivita"), QStringList{"1001"});
    EXPECT_EQ(receipts("SELECT NumPratica FROM DaCancellare"), QStringList{"'2009/9999'"});
}

TEST_F(UnmanagedDossiersTest, AMissingListInTheReceiptsDatabaseChangesNothing) {
    sqlReceipts("DROP TABLE PraticheDaGestire");
    const QString prima = kl::test::databasePicture(*g_dbKL5500);
    EXPECT_NE(errorNumberOf([] { EliminaPraticheNonGestite(); }), 0);
    EXPECT_EQ(kl::test::databasePicture(*g_dbKL5500), prima);
}

}  // namespace
