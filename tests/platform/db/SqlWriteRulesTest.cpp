// The field rules of SQL writes beyond a single row of values: rows from a
// select, fields an INSERT does not name, UPDATEs that change nothing or
// change only letter case, updates over a join, values that read the clock,
// counters, and texts that read as numbers.

#include "DbTestSupport.h"
#include "platform/db/SchemaSql.h"

#include "platform/base/VbConvert.h"
#include "platform/db/DbCore.h"
#include "platform/db/SqlStatement.h"

using namespace kltest;
using kl::Database;
using kl::RecordsetType;
using kl::Variant;
namespace dbType = kl::dbType;

namespace {

class SqlWriteRulesTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb();
        db->execute(
            "CREATE TABLE Voci (Id LONG CONSTRAINT PrimaryKey PRIMARY KEY, Codice TEXT(3) NOT NULL, Ore SHORT, "
            "Importo CURRENCY, Pagato BIT, Data DATETIME)",
            kl::FailOnError);
        db->tableDefs()["Voci"]->fields()["Codice"]->setAllowZeroLength(false);
        db->execute("CREATE TABLE Origine (N LONG, Testo TEXT(10), Valore TEXT(10))", kl::FailOnError);
        for (const char* row : {"1, 'A', '7'", "2, '', '8'", "3, 'ABCD', 'x'", "4, 'B', '2.5'"})
            db->execute(QStringLiteral("INSERT INTO Origine VALUES (%1)").arg(QLatin1String(row)), kl::FailOnError);
    }

    QStringList rows(const QString& sql) {
        QStringList out;
        for (auto rs = db->openRecordset(sql, RecordsetType::Snapshot); !rs->eof(); rs->moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->fieldCount(); ++i)
                cells << (rs->field(i).isNull() ? QStringLiteral("Null") : kl::CStr(rs->field(i)));
            out << cells.join(u'|');
        }
        return out;
    }

    std::shared_ptr<Database> db;
};

}  // namespace

TEST_F(SqlWriteRulesTest, RowsFromASelectAreCheckedOneByOne) {
    const QString insert = "INSERT INTO Voci (Id, Codice, Ore) SELECT N, Testo, Valore FROM Origine ORDER BY N";
    // '' and 'ABCD' break Codice's rules; 'x' is no number for Ore.
    EXPECT_EQ(errorOf([&] { db->execute(insert, kl::FailOnError); }), 3315);
    EXPECT_EQ(rows("SELECT count(*) FROM Voci"), QStringList{"0"}) << "a failing statement writes nothing";
    db->execute(insert);
    EXPECT_EQ(db->recordsAffected(), 2);
    EXPECT_EQ(rows("SELECT Id, Codice, Ore FROM Voci ORDER BY Id"), (QStringList{"1|A|7", "4|B|2"}))
        << "the rows that break a rule are left out, the others converted (2.5 to even)";
}

TEST_F(SqlWriteRulesTest, FieldsAnInsertDoesNotNameTakeTheirDefaultsThroughTheRules) {
    auto td = db->tableDefs()["Voci"];
    auto pagato = td->fields()["Pagato"];
    pagato->setDefaultValue("1");
    // Required and without a default: an INSERT that leaves it out fails.
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Voci (Id) VALUES (1)", kl::FailOnError); }), 3314);
    db->execute("INSERT INTO Voci (Id) VALUES (1)");
    EXPECT_EQ(db->recordsAffected(), 0);
    db->execute("INSERT INTO Voci (Codice, Id) VALUES ('Z', 1)", kl::FailOnError);
    EXPECT_EQ(rows("SELECT Id, Codice, CLng(Pagato), Ore FROM Voci"), QStringList{"1|Z|-1|Null"})
        << "a default of 1 in a Yes/No field is written as True";
}

TEST_F(SqlWriteRulesTest, FieldsOfOneDefaultEachTakeItInTheirOwnType) {
    // The same default is written as it is in a number field, and as True
    // in a Yes/No field, whichever of them comes first.
    auto td = db->tableDefs()["Voci"];
    for (const char* name : {"Ore", "Importo", "Pagato", "Data"}) td->fields()[name]->setDefaultValue("1");
    db->execute("INSERT INTO Voci (Codice, Id) VALUES ('Z', 1)", kl::FailOnError);
    EXPECT_EQ(rows("SELECT Id, Ore, Importo, CLng(Pagato), CDbl(Data) FROM Voci"), QStringList{"1|1|1|-1|1"});
    db->execute("CREATE TABLE Voci2 (Pagato BIT, Ore SHORT, Id LONG)", kl::FailOnError);
    for (const char* name : {"Pagato", "Ore"}) db->tableDefs()["Voci2"]->fields()[name]->setDefaultValue("1");
    db->execute("INSERT INTO Voci2 (Id) VALUES (2)", kl::FailOnError);
    EXPECT_EQ(rows("SELECT Id, CLng(Pagato), Ore FROM Voci2"), QStringList{"2|-1|1"});
}

TEST_F(SqlWriteRulesTest, AnUpdateChecksOnlyTheValuesItChanges) {
    db->execute("INSERT INTO Voci (Id, Codice) VALUES (1, 'abc')", kl::FailOnError);
    // A row that holds a value the rules refuse (written before them).
    kl::db::execSql(db->core()->handle(), "UPDATE Voci SET Codice = 'abcd'");
    db->execute("UPDATE Voci SET Codice = Codice, Ore = 5", kl::FailOnError);
    db->execute("UPDATE Voci SET Codice = 'ABCD'", kl::FailOnError);
    EXPECT_EQ(rows("SELECT Codice, Ore FROM Voci"), QStringList{"ABCD|5"}) << "letter case alone is no change";
    db->execute("UPDATE Voci SET Codice = 'abc'", kl::FailOnError);
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Voci SET Codice = 'ABCDE'", kl::FailOnError); }), 3163);
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Voci SET Ore = 40000", kl::FailOnError); }), 6);
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Voci SET Codice = 'X', Codice = ''", kl::FailOnError); }), 3315)
        << "the last of two assignments stands";
    EXPECT_EQ(rows("SELECT Codice, Ore FROM Voci"), QStringList{"abc|5"});
}

TEST_F(SqlWriteRulesTest, AnUpdateOverAJoinChecksEachRow) {
    db->execute("INSERT INTO Voci (Id, Codice) VALUES (1, 'A')", kl::FailOnError);
    db->execute("INSERT INTO Voci (Id, Codice) VALUES (2, 'B')", kl::FailOnError);
    db->execute("INSERT INTO Voci (Id, Codice) VALUES (3, 'C')", kl::FailOnError);
    const QString update =
        "UPDATE Voci INNER JOIN Origine ON Voci.Id = Origine.N SET Voci.Codice = Origine.Testo, "
        "Voci.Ore = Origine.N * 10";
    EXPECT_EQ(errorOf([&] { db->execute(update, kl::FailOnError); }), 3315);
    EXPECT_EQ(rows("SELECT Codice FROM Voci ORDER BY Id"), (QStringList{"A", "B", "C"}));
    db->execute(update);
    EXPECT_EQ(db->recordsAffected(), 1);
    EXPECT_EQ(rows("SELECT Codice, Ore FROM Voci ORDER BY Id"), (QStringList{"A|10", "B|Null", "C|Null"}));
}

TEST_F(SqlWriteRulesTest, ValuesThatReadTheClockAreWrittenAsChecked) {
    db->execute("INSERT INTO Voci (Id, Codice) VALUES (1, 'A')", kl::FailOnError);
    db->execute("INSERT INTO Voci (Id, Codice) VALUES (2, 'B')", kl::FailOnError);
    db->execute("UPDATE Voci SET Data = Now(), Codice = IIf(Id = 2, '', 'Z')");
    EXPECT_EQ(db->recordsAffected(), 1);
    EXPECT_EQ(rows("SELECT Codice, IIf(Data IS NULL, 'none', 'dated') FROM Voci ORDER BY Id"),
              (QStringList{"Z|dated", "B|none"}));
}

TEST_F(SqlWriteRulesTest, CountersTakeTheNextValuesRowByRow) {
    db->execute("CREATE TABLE Numerate (Numero COUNTER, Testo TEXT(10))", kl::FailOnError);
    db->execute("INSERT INTO Numerate (Testo) VALUES ('primo')", kl::FailOnError);
    db->execute("INSERT INTO Numerate (Testo) SELECT Testo FROM Origine WHERE N > 2 ORDER BY N", kl::FailOnError);
    db->execute("INSERT INTO Numerate (Numero, Testo) VALUES (10, 'dato')", kl::FailOnError);
    db->execute("INSERT INTO Numerate (Testo) VALUES ('dopo')", kl::FailOnError);
    EXPECT_EQ(rows("SELECT Numero, Testo FROM Numerate ORDER BY Numero"),
              (QStringList{"1|primo", "2|ABCD", "3|B", "10|dato", "11|dopo"}));
}

TEST_F(SqlWriteRulesTest, TextsThatReadAsNumbersAreThoseNumbers) {
    struct Case {
        const char* value;
        const char* stored;  // Null: the row is refused (3421)
    };
    const Case cases[] = {
        {"'12'", "12"}, {"' 13 '", "13"}, {"'1e3'", "1000"},  {"'2.5'", "2"}, {"'3.5'", "4"},
        {"'-0'", "0"},  {"'x'", nullptr}, {"'12a'", nullptr}, {"12.0", "12"},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QString insert = QStringLiteral("INSERT INTO Voci (Id, Codice, Ore) VALUES (%1, 'A', %2)")
                                   .arg(++id)
                                   .arg(QLatin1String(c.value));
        if (!c.stored) {
            EXPECT_EQ(errorOf([&] { db->execute(insert, kl::FailOnError); }), 3421);
            continue;
        }
        db->execute(insert, kl::FailOnError);
        kl::db::SqlStatement st(db->core()->handle(), "SELECT Ore, typeof(Ore) FROM Voci WHERE Id = ?");
        st.bind(1, Variant(id));
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(0), QLatin1String(c.stored));
        EXPECT_EQ(st.text(1), "integer");
    }
}

TEST_F(SqlWriteRulesTest, WithoutFailOnErrorAValueTheFieldCannotHoldIsWrittenAsNull) {
    db->execute("CREATE TABLE Obbligo (Id LONG, Ore SHORT NOT NULL)", kl::FailOnError);
    struct Case {
        const char* statement;
        int affected;
        const char* rows;  // of the statement's table after it, by Id
    };
    const Case cases[] = {
        // The row is kept, the field that cannot take the value is Null.
        {"INSERT INTO Voci (Id, Codice, Ore) VALUES (1, 'A', 'x')", 1, "1|A|Null"},
        {"INSERT INTO Voci (Id, Codice, Ore, Importo) VALUES (2, 'B', 40000, 'y')", 1, "1|A|Null|2|B|Null"},
        {"INSERT INTO Voci (Id, Codice, Ore) SELECT N + 10, 'C', Valore FROM Origine WHERE N = 3", 1,
         "1|A|Null|2|B|Null|13|C|Null"},
        {"UPDATE Voci SET Ore = 7 WHERE Id = 1", 1, "1|A|7|2|B|Null|13|C|Null"},
        {"UPDATE Voci SET Ore = '12a' WHERE Id = 1", 1, "1|A|Null|2|B|Null|13|C|Null"},
        // Null breaks a rule of the field: the row is left out as before.
        {"INSERT INTO Obbligo (Id, Ore) VALUES (1, 'x')", 0, ""},
        {"INSERT INTO Obbligo (Id, Ore) VALUES (2, 5)", 1, "2|5"},
        {"UPDATE Obbligo SET Ore = 99999", 0, "2|5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        const QString sql = QLatin1String(c.statement);
        const bool voci = sql.contains(QLatin1String("Voci"));
        db->execute(sql);
        EXPECT_EQ(db->recordsAffected(), c.affected);
        const QStringList stored =
            rows(voci ? "SELECT Id, Codice, Ore FROM Voci ORDER BY Id" : "SELECT Id, Ore FROM Obbligo ORDER BY Id");
        EXPECT_EQ(stored.join(u'|'), QLatin1String(c.rows));
    }
    EXPECT_EQ(rows("SELECT Importo FROM Voci WHERE Id = 2"), QStringList{"Null"});
    // With FailOnError the same values are refused and nothing is written.
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Voci (Id, Codice, Ore) VALUES (5, 'E', 'x')", kl::FailOnError); }),
              3421);
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Voci SET Ore = 40000 WHERE Id = 2", kl::FailOnError); }), 6);
    EXPECT_EQ(rows("SELECT count(*) FROM Voci WHERE Ore IS NOT NULL OR Id = 5"), QStringList{"0"});
}

// A statement is repeatable unless it calls a function whose value varies
// from one run to the next, written in any letter case, with or without
// blanks before its parenthesis.
TEST(RepeatableStatements, AreThoseCallingNoVaryingFunction) {
    struct Case {
        const char* sql;
        bool repeatable;
    };
    const Case cases[] = {
        {"0", true},
        {"NULL", true},
        {"'jet_now'", true},
        {"jet_now", true},
        {"abs(1)", true},
        {"my_jet_now()", true},
        {"jet_nowx()", true},
        {"jet_now()", false},
        {"JET_NOW ()", false},
        {"1 + jet_date(  )", false},
        {"random()", false},
        {"coalesce(jet_rnd(), 0)", false},
        {"SELECT jet_timer() FROM x", false},
        {"'(' || jet_time()", false},
        {"", true},
    };
    for (const Case& c : cases) EXPECT_EQ(kl::db::isRepeatable(QString::fromLatin1(c.sql)), c.repeatable) << c.sql;
}
