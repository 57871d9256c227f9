#include "core/ActivityFieldReads.h"
#include "core/RecordQueries.h"

#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/RunMode.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include "support/ErrorNumber.h"

namespace {

using kl::test::errorNumberOf;

// KL5500.mdb with a few activities, and the sibling receipts database.
class RecordQueriesTest : public ::testing::Test {
protected:
    RecordQueriesTest() {
        g_dbKL5500 = kl::Database::create(folder.filePath("KL5500.mdb"));
        g_dbKL5500->execute(
            "CREATE TABLE Corsi (IdAttivita LONG CONSTRAINT PrimaryKey PRIMARY KEY, NumPratica TEXT(20), "
            "DenCorso TEXT(50), DurataAnnOre LONG, CodPercorso SHORT)",
            kl::FailOnError);
        g_dbKL5500->execute("CREATE TABLE Vuota (Id LONG)", kl::FailOnError);
        g_cnVX7310 = kl::Database::create(folder.filePath("TenutaDoc.mdb"));
        g_cnVX7310->execute("CREATE TABLE GiustifCorsi (IdAttivita LONG, ProgrGiustificativo TEXT(6))",
                            kl::FailOnError);
    }
    ~RecordQueriesTest() override {
        g_dbKL5500.reset();
        g_cnVX7310.reset();
        kl::setRawCommandLine(QString());
    }

    void addCorsi() {
        for (const char* row : {"(10, '2009/1', 'Saldatura', 800, 3)", "(11, '2009/1', 'Tornitura', NULL, NULL)",
                                "(12, '2009/2', 'Cucina', 1200, 1)"})
            g_dbKL5500->execute(QString("INSERT INTO Corsi VALUES ") + row, kl::FailOnError);
    }

    TempFolder folder;
    ScriptedDialogs dlg;
};

TEST_F(RecordQueriesTest, EsistonoRecordTellsWhetherTheQueryReturnsRows) {
    EXPECT_FALSE(EsistonoRecord("SELECT * FROM Corsi"));
    addCorsi();
    EXPECT_TRUE(EsistonoRecord("SELECT * FROM Corsi WHERE NumPratica = '2009/2'"));
    EXPECT_FALSE(EsistonoRecord("SELECT * FROM Corsi WHERE NumPratica = '2010/1'"));
    EXPECT_EQ(errorNumberOf([] { EsistonoRecord("SELECT * FROM Manca"); }), kl::dberr::InputTableNotFound);
}

TEST_F(RecordQueriesTest, EsistonoRecordVX7310AsksTheSiblingDatabase) {
    EXPECT_FALSE(EsistonoRecordVX7310("SELECT * FROM GiustifCorsi WHERE IdAttivita = 10"));
    g_cnVX7310->execute("INSERT INTO GiustifCorsi VALUES (10, '000000')", kl::FailOnError);
    EXPECT_TRUE(EsistonoRecordVX7310("SELECT * FROM GiustifCorsi WHERE IdAttivita = 10"));
    // The local database has no such table: the question went to the sibling.
    EXPECT_NE(errorNumberOf([] { EsistonoRecord("SELECT * FROM GiustifCorsi"); }), 0);
}

TEST_F(RecordQueriesTest, AHandleNotOpenIsAnErrorForTheCaller) {
    g_cnVX7310->close();
    EXPECT_EQ(errorNumberOf([] { EsistonoRecordVX7310("SELECT * FROM GiustifCorsi"); }), kl::dberr::ObjectInvalid);
    g_dbKL5500.reset();
    EXPECT_EQ(errorNumberOf([] { EsistonoRecord("SELECT * FROM Corsi"); }), kl::dberr::ObjectInvalid);
    EXPECT_EQ(errorNumberOf([] { LeggiCampo("DenCorso", "Corsi", "IdAttivita = 10"); }), kl::dberr::ObjectInvalid);
}

TEST_F(RecordQueriesTest, ContaRecordSQLReadsNumRec) {
    EXPECT_EQ(ContaRecordSQL("SELECT Count(*) AS NumRec FROM Corsi"), 0);
    addCorsi();
    EXPECT_EQ(ContaRecordSQL("SELECT Count(*) AS NumRec FROM Corsi WHERE NumPratica = '2009/1'"), 2);
}

// A count that cannot be made is shown, and is no 0 for the caller.
TEST_F(RecordQueriesTest, ContaRecordSQLShowsTheErrorDescriptionAndStopsTheCaller) {
    addCorsi();
    dlg.expectMessage(kl::dbErrorDescription(kl::dberr::ItemNotFound))
        .withTitle(kl::applicationTitle())
        .withIcon(kl::Icon::None)
        .withButtons(kl::Buttons::Ok);
    EXPECT_EQ(errorNumberOf([] { ContaRecordSQL("SELECT Count(*) AS Quanti FROM Corsi"); }), kl::dberr::ItemNotFound);
    dlg.verify();
}

TEST_F(RecordQueriesTest, ContaRecordSQLRetriesInDebugUntilItSucceeds) {
    kl::setRawCommandLine("DEBUG");
    // The count is made again after the error's message alone.
    dlg.expectMessageContaining("Tabella").andDo([] {
        g_dbKL5500->execute("CREATE TABLE Tabella (Id LONG)", kl::FailOnError);
        g_dbKL5500->execute("INSERT INTO Tabella VALUES (1)", kl::FailOnError);
    });
    EXPECT_EQ(ContaRecordSQL("SELECT Count(*) AS NumRec FROM Tabella"), 1);
    dlg.verify();
}

TEST_F(RecordQueriesTest, ContaRecordSQLOffersNoRetryToALowerCaseDebugCommandLine) {
    kl::setRawCommandLine("debug");
    dlg.expectMessageContaining("Tabella");
    EXPECT_NE(errorNumberOf([] { ContaRecordSQL("SELECT Count(*) AS NumRec FROM Tabella"); }), 0);
    dlg.verify();
}

TEST_F(RecordQueriesTest, LeggiCampoGivesTheFirstRowsValueAsText) {
    addCorsi();
    EXPECT_EQ(LeggiCampo("DenCorso", "Corsi", "NumPratica = '2010/1'"), "");
    EXPECT_EQ(LeggiCampo("DenCorso", "Corsi", "NumPratica = '2009/1'"), "Saldatura");
    EXPECT_EQ(LeggiCampo("DurataAnnOre", "Corsi", "IdAttivita = 12"), "1200");
    EXPECT_EQ(errorNumberOf([] { LeggiCampo("DurataAnnOre", "Corsi", "IdAttivita = 11"); }), kl::err::InvalidUseOfNull);
}

TEST_F(RecordQueriesTest, ActivityReadsGiveZeroForMissingRowsAndNulls) {
    addCorsi();
    EXPECT_EQ(LeggiDurataAnnOre(10), 800);
    EXPECT_EQ(LeggiDurataAnnOre(12), 1200);
    EXPECT_EQ(LeggiDurataAnnOre(99), 0);
    EXPECT_EQ(LeggiDurataAnnOre(11), 0);
    EXPECT_EQ(LeggiCodPercorso(10), 3);
    EXPECT_EQ(LeggiCodPercorso(12), 1);
    EXPECT_EQ(LeggiCodPercorso(11), 0);
    EXPECT_EQ(LeggiCodPercorso(99), 0);
}

}  // namespace
