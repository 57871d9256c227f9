#include "UpgradeFixture.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/upgrade/FieldPrimitives.h"

using kl::Variant;
namespace dbType = kl::dbType;

namespace {

DefinizioneCampo textField(const QString& name, int size, const Variant& def, int position = 0) {
    DefinizioneCampo c;
    c.nome = name;
    c.tipo = dbType::Text;
    c.dimensione = Variant(size);
    c.posizione = position;
    c.allowZeroLength = Variant(true);
    c.valoreDefault = def;
    return c;
}

}  // namespace

class FieldPrimitivesTest : public UpgradeFixture {
protected:
    FieldPrimitivesTest() {
        sql("CREATE TABLE A (x LONG, y TEXT(10))");
        sql("INSERT INTO A VALUES (1, 'uno')");
        sql("INSERT INTO A VALUES (2, 'due')");
        db().createQueryDef("QryA", "SELECT A.x FROM A");
    }

    quint8 addToA(const DefinizioneCampo& c, bool keep) { return AddField(c, *db().tableDefs()["A"], db(), keep); }
};

// The cases of AddField on a table with two rows: the result byte, the rows
// after it and the field it leaves.
TEST_F(FieldPrimitivesTest, AddFieldCases) {
    struct Case {
        const char* what;
        QString prepare;  // SQL run first ("" for none)
        DefinizioneCampo field;
        bool keep;
        int result;
        QStringList rowsAfter;  // SELECT x, <field> FROM A ORDER BY x
        QString fieldAfter;     // its line in fieldLines
    };
    DefinizioneCampo flag = textField("z", 1, Variant("N"));
    DefinizioneCampo noDefault = textField("z", 5, Variant::null());
    DefinizioneCampo number;
    number.nome = "z";
    number.tipo = dbType::Long;
    number.valoreDefault = Variant(0);
    const Case cases[] = {
        {"missing text field with a default",
         "",
         flag,
         true,
         0,
         {"1\t'N'", "2\t'N'"},
         "z type 10 size 1 req 0 zl 1 def [N]"},
        {"missing text field without default",
         "",
         noDefault,
         true,
         0,
         {"1\t''", "2\t''"},
         "z type 10 size 5 req 0 zl 1 def []"},
        {"missing number field: no rows written",
         "",
         number,
         true,
         0,
         {"1\t<Null>", "2\t<Null>"},
         "z type 4 size 4 req 0 zl 0 def [0]"},
        {"present, kept",
         "ALTER TABLE A ADD COLUMN z TEXT(1)|UPDATE A SET z = 'S'",
         flag,
         true,
         1,
         {"1\t'S'", "2\t'S'"},
         "z type 10 size 1 req 0 zl 1 def []"},
        {"present with another size, kept",
         "ALTER TABLE A ADD COLUMN z TEXT(3)|UPDATE A SET z = 'abc'",
         flag,
         true,
         1,
         {"1\t'abc'", "2\t'abc'"},
         "z type 10 size 3 req 0 zl 1 def []"},
        {"present text, not kept: every row rewritten",
         "ALTER TABLE A ADD COLUMN z TEXT(1)|UPDATE A SET z = 'S'",
         flag,
         false,
         1,
         {"1\t'N'", "2\t'N'"},
         "z type 10 size 1 req 0 zl 1 def []"},
        {"present number, not kept: nothing changes",
         "ALTER TABLE A ADD COLUMN z LONG|UPDATE A SET z = 7",
         number,
         false,
         1,
         {"1\t7", "2\t7"},
         "z type 4 size 4 req 0 zl 0 def []"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (db().tableDefs()["A"]->fields().contains("z")) sql("ALTER TABLE A DROP COLUMN z");
        for (const QString& s : c.prepare.split('|', Qt::SkipEmptyParts)) sql(s);
        EXPECT_EQ(addToA(c.field, c.keep), c.result);
        EXPECT_EQ(rows("SELECT x, z FROM A ORDER BY x"), c.rowsAfter);
        EXPECT_EQ(fieldLines("A").last(), c.fieldAfter);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FieldPrimitivesTest, AFieldAddedAtAPositionLandsThere) {
    // Impostazioni holds its fields at the sort keys 0 to 6; a field given
    // position 3 goes after the field holding 3 and before the one holding 4.
    DefinizioneCampo c = textField("Valuta", 4, Variant("EURO"), 3);
    EXPECT_EQ(AddField(c, *db().tableDefs()["Impostazioni"], db(), true), 0);
    EXPECT_EQ(columns("Impostazioni"), (QStringList{"GrupOpe", "Operatore", "AnnoSolare", "Quadrimestre", "Valuta",
                                                    "CodDiret", "AnnGest", "NumPratica"}));
    EXPECT_EQ(value("SELECT Valuta FROM Impostazioni").stringValue(), "EURO");
    EXPECT_EQ(value("SELECT NumPratica FROM Impostazioni").stringValue(), "2009/1234");
}

TEST_F(FieldPrimitivesTest, AFieldPresentUnderAnotherLetterCaseIsRefusedWithTheMessage) {
    dialogs.expectMessageContaining("AddField - Errore  3191 --> ").withTitle("AddField").withIcon(kl::Icon::Critical);
    const QString before = picture();
    EXPECT_EQ(addToA(textField("Y", 10, Variant::null()), true), 2);
    EXPECT_EQ(picture(), before);
}

TEST_F(FieldPrimitivesTest, ATableNotInTheDatabaseIsReported) {
    auto missing = std::make_shared<kl::TableDef>("Inesistente");
    dialogs
        .expectMessage("AddField - tabella Inesistente non presente nel db " + db().name() +
                       "\r\n\r\nImpossibile aggiungere il campo z.")
        .withTitle("Aggiunta campo")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(AddField(textField("z", 1, Variant("N")), *missing, db(), true), 2);
}

// The field is appended, then the default is written: a failure of the
// writing leaves no field behind.
TEST_F(FieldPrimitivesTest, AFailureWhileWritingTheDefaultLeavesTheTableAsItWas) {
    const QString before = picture();
    dialogs.expectMessageContaining("AddField - Errore  3035 --> ");
    {
        kl::db::StatementFailure failure("= 'N'");
        EXPECT_EQ(addToA(textField("z", 1, Variant("N")), true), 2);
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_EQ(picture(), before);
}

TEST_F(FieldPrimitivesTest, AddField2Cases) {
    struct Case {
        const char* what;
        QString prepare;
        int result;
        QString sqlAfter;
    };
    const Case cases[] = {
        {"missing from both", "", 0, "SELECT A.x  , A.z FROM A"},
        {"in the table, not in the query", "ALTER TABLE A ADD COLUMN z DOUBLE", 1, "SELECT A.x  , A.z FROM A"},
        {"in the query, not in the table", "", 1, "SELECT A.x, 5 AS z FROM A"},
        {"in both", "ALTER TABLE A ADD COLUMN z DOUBLE", 1, "SELECT A.x, A.z FROM A"},
    };
    DefinizioneCampo euro;
    euro.nome = "z";
    euro.tipo = dbType::Double;
    euro.posizione = 1;
    euro.valoreDefault = Variant(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (db().tableDefs()["A"]->fields().contains("z")) sql("ALTER TABLE A DROP COLUMN z");
        for (const QString& s : c.prepare.split('|', Qt::SkipEmptyParts)) sql(s);
        auto query = db().queryDefs()["QryA"];
        const bool inQuery = QString(c.what).startsWith("in the query") || QString(c.what) == "in both";
        query->setSql(inQuery ? c.sqlAfter : "SELECT A.x FROM A");
        EXPECT_EQ(AddField2(euro, *db().tableDefs()["A"], *query, db()), c.result);
        EXPECT_EQ(db().queryDefs()["QryA"]->sql(), c.sqlAfter);
        EXPECT_TRUE(db().tableDefs()["A"]->fields().contains("z"));
        EXPECT_TRUE(db().queryDefs()["QryA"]->fields().contains("z"));
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// A query text without "FROM" cannot be rewritten: 2 with the message, and
// the field appended to the table just before is taken back.
TEST_F(FieldPrimitivesTest, AddField2OnAQueryWithoutFromGives2AndLeavesTheTable) {
    db().createQueryDef("QryCostante", "SELECT 1 AS Uno");
    const QString before = picture();
    dialogs.expectMessage("AddField2 - Errore  5 --> Chiamata di routine o argomento non validi")
        .withTitle("AddField2")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(AddField2(textField("z", 1, Variant("N")), *db().tableDefs()["A"], *db().queryDefs()["QryCostante"],
                        db()),
              2);
    EXPECT_EQ(picture(), before);
}

TEST_F(FieldPrimitivesTest, AddField2ReportsAMissingTableOrQuery) {
    auto missingQuery = db().createQueryDef();
    missingQuery->setName("QryAssente");
    dialogs
        .expectMessage("AddField2 - query QryAssente non presente nel db " + db().name() +
                       "\r\n\r\nImpossibile aggiungere il campo z.")
        .withTitle("Aggiunta campo");
    EXPECT_EQ(AddField2(textField("z", 1, Variant("N")), *db().tableDefs()["A"], *missingQuery, db()), 2);
    auto missingTable = std::make_shared<kl::TableDef>("B");
    dialogs
        .expectMessage("AddField2 - tabella B non presente nel db " + db().name() +
                       "\r\n\r\nImpossibile aggiungere il campo z.")
        .withTitle("Aggiunta campo");
    EXPECT_EQ(AddField2(textField("z", 1, Variant("N")), *missingTable, *db().queryDefs()["QryA"], db()), 2);
    EXPECT_FALSE(db().tableDefs()["A"]->fields().contains("z"));
}

TEST_F(FieldPrimitivesTest, AddField3SplicesTheColumnBeforeTheFirstFrom) {
    EXPECT_EQ(AddField3("y", *db().tableDefs()["A"], *db().queryDefs()["QryA"], db()), 0);
    EXPECT_EQ(db().queryDefs()["QryA"]->sql(), "SELECT A.x  , A.y FROM A");
    EXPECT_EQ(columns("QryA"), (QStringList{"x", "y"}));
    EXPECT_EQ(rows("SELECT y FROM QryA ORDER BY x"), (QStringList{"'uno'", "'due'"}));
    // Again: the column is there.
    EXPECT_EQ(AddField3("y", *db().tableDefs()["A"], *db().queryDefs()["QryA"], db()), 1);
    EXPECT_EQ(db().queryDefs()["QryA"]->sql(), "SELECT A.x  , A.y FROM A");
    // Only the upper-case word counts, and only its first occurrence.
    EXPECT_EQ(InserisciCampoInQuery("select A.x from A WHERE 1 IN (SELECT 1 FROM B)", "A", "y"),
              "select A.x from A WHERE 1 IN (SELECT 1  , A.y FROM B)");
    EXPECT_EQ(errorNumberOf([] { InserisciCampoInQuery("select 1", "A", "y"); }), 5);
}

TEST_F(FieldPrimitivesTest, AddField3Failures) {
    db().createQueryDef("QryCostante", "SELECT 1 AS Uno");
    dialogs.expectMessage("AddField3 - Errore  5 --> Chiamata di routine o argomento non validi")
        .withTitle("AddField3");
    EXPECT_EQ(AddField3("y", *db().tableDefs()["A"], *db().queryDefs()["QryCostante"], db()), 2);
    EXPECT_EQ(db().queryDefs()["QryCostante"]->sql(), "SELECT 1 AS Uno");

    auto missing = db().createQueryDef();
    missing->setName("QuerySituazioneCorsi2");
    dialogs.expectMessage("AddField3 - query QuerySituazioneCorsi2 non presente nel db " + db().name() +
                          "\r\n\r\nImpossibile aggiungere il campo y.");
    EXPECT_EQ(AddField3("y", *db().tableDefs()["A"], *missing, db()), 2);
}
