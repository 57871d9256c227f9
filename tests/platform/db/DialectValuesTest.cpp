// Values as the engine keeps them, tried the way a user's data reaches them:
// Yes/No fields never Null, computed columns keeping their types, Currency
// exact to four decimals, numbers never compared with texts, values outside
// their type's range.

#include "DbTestSupport.h"

#include "platform/base/VbConvert.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <sqlite3.h>

using namespace kltest;
using kl::Database;
using kl::RecordsetType;
using kl::Variant;
namespace dbType = kl::dbType;

namespace {

class DialectValuesTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb();
    }

    int count(const QString& select) {
        return int(db->openRecordset(select, RecordsetType::Snapshot)->field(0).integerValue());
    }
    Variant first(const QString& select) { return db->openRecordset(select, RecordsetType::Snapshot)->field(0); }

    std::shared_ptr<Database> db;
};

}  // namespace

// Whichever way the table or its Yes/No column was made, a row written
// without the flag, or with Null in it, holds False: the criteria on False
// find it.
TEST_F(DialectValuesTest, YesNoFieldsAreFalseNeverNullHoweverTheTableWasMade) {
    struct Route {
        const char* name;
        std::function<void(Database&)> make;  // makes table T (Id Long, Flag Yes/No, maybe more)
    };
    const Route routes[] = {
        {"catalogue",
         [](Database& d) {
             auto td = d.createTableDef("T");
             td->fields().append(td->createField("Id", dbType::Long));
             td->fields().append(td->createField("Flag", dbType::Boolean));
             d.tableDefs().append(td);
         }},
        {"CREATE TABLE", [](Database& d) { d.execute("CREATE TABLE T (Id LONG, Flag YESNO)", kl::FailOnError); }},
        {"ALTER TABLE ADD",
         [](Database& d) {
             d.execute("CREATE TABLE T (Id LONG)", kl::FailOnError);
             d.execute("INSERT INTO T (Id) VALUES (10)", kl::FailOnError);
             d.execute("ALTER TABLE T ADD COLUMN Flag YESNO", kl::FailOnError);
         }},
        {"field added at a position (rebuild)",
         [](Database& d) {
             d.execute("CREATE TABLE T (Id LONG, Nota TEXT(10))", kl::FailOnError);
             d.execute("INSERT INTO T (Id, Nota) VALUES (10, 'x')", kl::FailOnError);
             auto td = d.tableDefs()["T"];
             auto f = td->createField("Flag", dbType::Boolean);
             f->setOrdinalPosition(0);
             td->fields().append(f);
         }},
        {"SELECT INTO over an outer join",
         [](Database& d) {
             d.execute("CREATE TABLE A (Id LONG)", kl::FailOnError);
             d.execute("CREATE TABLE B (Id LONG, Flag YESNO)", kl::FailOnError);
             d.execute("INSERT INTO A (Id) VALUES (10)", kl::FailOnError);
             d.execute("SELECT A.Id, B.Flag INTO T FROM A LEFT JOIN B ON A.Id = B.Id", kl::FailOnError);
         }},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        db->close();
        QFile::remove(path("test.mdb"));
        db = createDb();
        r.make(*db);
        db->execute("INSERT INTO T (Id) VALUES (1)", kl::FailOnError);
        db->execute("INSERT INTO T (Id, Flag) VALUES (2, Null)", kl::FailOnError);
        db->execute("INSERT INTO T (Id, Flag) VALUES (3, True)", kl::FailOnError);
        {
            auto rs = db->openRecordset("T", RecordsetType::Dynaset);
            rs->addNew();
            rs->setField("Id", Variant(4));
            EXPECT_EQ(rs->field("Flag"), Variant(false)) << "a new record starts False";
            rs->update();
            rs->addNew();
            rs->setField("Id", Variant(5));
            rs->setField("Flag", Variant::null());
            EXPECT_EQ(rs->field("Flag"), Variant(false)) << "Null assigned to a Yes/No field is False";
            rs->update();
        }
        db->execute("UPDATE T SET Flag = Null WHERE Id = 3", kl::FailOnError);
        const int rows = count("SELECT count(*) FROM T");
        EXPECT_EQ(count("SELECT count(*) FROM T WHERE Flag = False"), rows);
        EXPECT_EQ(count("SELECT count(*) FROM T WHERE Not Flag"), rows);
        EXPECT_EQ(count("SELECT count(*) FROM T WHERE Flag <> True"), rows);
        EXPECT_EQ(count("SELECT count(*) FROM T WHERE Flag Is Null"), 0);
        auto rs = db->openRecordset("SELECT Flag FROM T", RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) EXPECT_EQ(rs->field("Flag"), Variant(false));
    }
}

// A computed column comes back with the engine's type, so that Format,
// reports and comparisons see a date, a Currency, a Yes/No.
TEST_F(DialectValuesTest, ComputedColumnsKeepTheirTypes) {
    db->execute("CREATE TABLE Corsi (Id LONG, DataFine DATETIME, Importo CURRENCY, Attivo YESNO, Ore SHORT)",
                kl::FailOnError);
    db->execute("INSERT INTO Corsi VALUES (1, #3/31/2010#, 1.005, True, 4)", kl::FailOnError);
    db->execute("INSERT INTO Corsi VALUES (2, #12/15/2009#, 2.5, False, 6)", kl::FailOnError);
    db->execute("CREATE TABLE Vuota (Id LONG)", kl::FailOnError);
    db->execute("INSERT INTO Vuota VALUES (1)", kl::FailOnError);
    db->createQueryDef("QryFine", "SELECT Max(DataFine) AS Fine, Sum(Importo) AS Totale FROM Corsi");

    const Variant date20100331(QDate(2010, 3, 31));
    const struct {
        const char* select;
        Variant expected;
    } cases[] = {
        {"SELECT #3/31/2010# FROM Vuota", date20100331},
        {"SELECT DateSerial(2010, 3, 31) FROM Vuota", date20100331},
        {"SELECT CDate('31/03/2010') FROM Vuota", date20100331},
        {"SELECT DateValue('31/03/2010') FROM Vuota", date20100331},
        {"SELECT #3/30/2010# + 1 FROM Vuota", date20100331},
        {"SELECT DataFine - 0 FROM Corsi WHERE Id = 1", date20100331},
        {"SELECT Max(DataFine) FROM Corsi", date20100331},
        {"SELECT Min(DataFine) FROM Corsi", Variant(QDate(2009, 12, 15))},
        {"SELECT First(DataFine) FROM Corsi WHERE Id = 1", date20100331},
        {"SELECT Last(DataFine) FROM Corsi WHERE Id = 1", date20100331},
        {"SELECT IIf(Id = 1, DataFine, Null) FROM Corsi WHERE Id = 1", date20100331},
        {"SELECT IIf(Id = 1, DataFine, #1/1/2000#) FROM Corsi WHERE Id = 1", date20100331},
        {"SELECT Fine FROM QryFine", date20100331},
        {"SELECT CStr(Fine) FROM QryFine", Variant("31/03/2010")},
        {"SELECT Fine & '' FROM (SELECT Max(DataFine) AS Fine FROM Corsi)", Variant("31/03/2010")},
        {"SELECT #3/31/2010# - #3/30/2010# FROM Vuota", Variant(1.0)},
        {"SELECT Importo * 3 FROM Corsi WHERE Id = 1", Variant::fromCurrencyScaled(30150)},
        {"SELECT Importo + 0.0001 FROM Corsi WHERE Id = 1", Variant::fromCurrencyScaled(10051)},
        {"SELECT Sum(Importo) FROM Corsi", Variant::fromCurrencyScaled(35050)},
        {"SELECT Totale FROM QryFine", Variant::fromCurrencyScaled(35050)},
        {"SELECT CCur(Ore) / 8 FROM Corsi WHERE Id = 1", Variant(0.5)},
        {"SELECT CBool(Ore) FROM Corsi WHERE Id = 1", Variant(true)},
        {"SELECT IIf(Id = 1, Attivo, False) FROM Corsi WHERE Id = 2", Variant(false)},
        {"SELECT Max(Attivo) FROM Corsi", Variant(false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        EXPECT_EQ(first(c.select), c.expected);
    }
    // A make-table query keeps the computed types as field types.
    db->execute("SELECT Max(DataFine) AS Fine, Sum(Importo) AS Totale INTO Riepilogo FROM Corsi", kl::FailOnError);
    auto td = db->tableDefs()["Riepilogo"];
    EXPECT_EQ(td->fields()["Fine"]->type(), dbType::Date);
    EXPECT_EQ(td->fields()["Totale"]->type(), dbType::Currency);
}

// A Date given to a Text or Memo field is written as its text, as CStr shows
// it, never as the number SQLite holds it by; a Null date joined with & is
// no text, not an error.
TEST_F(DialectValuesTest, DatesWrittenToTextFieldsAreTheirText) {
    db->execute("CREATE TABLE R (K LONG, T TEXT(20), D DATETIME, M MEMO)", kl::FailOnError);
    db->execute("INSERT INTO R VALUES (1, #03/15/2010#, Null, #1/2/2003 10:20:00#)", kl::FailOnError);
    db->execute("INSERT INTO R (K, T, D) VALUES (2, #04/03/2010#, #5/6/2007#)", kl::FailOnError);
    db->execute("INSERT INTO R (K, D, T) VALUES (3, Null, 'x')", kl::FailOnError);
    const struct {
        const char* update;
        int row;
        const char* field;
        Variant expected;
    } cases[] = {
        {nullptr, 1, "T", Variant("15/03/2010")},
        {nullptr, 1, "M", Variant(kl::CStr(Variant(QDateTime(QDate(2003, 1, 2), QTime(10, 20)))))},
        {nullptr, 2, "T", Variant("03/04/2010")},
        {"UPDATE R SET T = D WHERE K = 2", 2, "T", Variant("06/05/2007")},
        {"UPDATE R SET M = DateSerial(2011, 12, 1) WHERE K = 2", 2, "M", Variant("01/12/2011")},
        {"UPDATE R SET T = D WHERE K = 3", 3, "T", Variant::null()},
        {"UPDATE R SET T = 'Fine ' & D & '.' WHERE K = 2", 2, "T", Variant("Fine 06/05/2007.")},
        {"UPDATE R SET T = 'Fine ' & D & '.' WHERE K = 3", 3, "T", Variant("Fine .")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.update ? c.update : c.field);
        if (c.update) db->execute(QString::fromLatin1(c.update), kl::FailOnError);
        EXPECT_EQ(first(QStringLiteral("SELECT %1 FROM R WHERE K = %2").arg(QLatin1String(c.field)).arg(c.row)),
                  c.expected);
    }
}

// The engine's Currency is a scaled 64-bit integer: sums and products that
// stay Currency are exact inside SQL, in criteria too.
TEST_F(DialectValuesTest, CurrencyArithmeticIsExactToFourDecimals) {
    db->execute("CREATE TABLE Spese (Id LONG, Importo CURRENCY, Quota DOUBLE)", kl::FailOnError);
    db->execute("INSERT INTO Spese VALUES (1, 1.005, 1.005)", kl::FailOnError);
    db->execute("INSERT INTO Spese VALUES (2, 0.1, 0.1)", kl::FailOnError);
    db->execute("INSERT INTO Spese VALUES (3, 0.2, 0.2)", kl::FailOnError);
    const struct {
        const char* where;
        int rows;
    } cases[] = {
        {"Importo * 3 = 3.015", 1},
        {"Importo * 3 - 3.015 = 0", 1},
        {"(SELECT Sum(S.Importo) FROM Spese AS S WHERE S.Id > 1) = 0.3", 3},
        {"Importo + Importo + Importo = 3.015", 1},
        // A Double stays a Double, with its binary remainder, as in the engine.
        {"Quota * 3 = 3.015", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Spese WHERE ") + c.where), c.rows);
    }
    EXPECT_EQ(Variant::fromCurrency(1.005 * 3), Variant::fromCurrencyScaled(30150));
    EXPECT_EQ(errorOf([] { Variant::fromCurrency(1e300); }), 6);
}

// Comparing a number field with a text is a type mismatch (3464), even a
// text of digits, as in the engine; never a comparison that selects nothing.
TEST_F(DialectValuesTest, NumberComparedWithTextIsTypeMismatch) {
    db->execute("CREATE TABLE Corsi (Id LONG, Importo CURRENCY, Ore SHORT, Nome TEXT(10))", kl::FailOnError);
    db->execute("INSERT INTO Corsi VALUES (12, 5, 3, '12')", kl::FailOnError);
    const struct {
        const char* where;
        int error;
        int rows;
    } cases[] = {
        {"Id = 'abc'", 3464, 0},
        {"Id = '12'", 3464, 0},
        {"'12' = Id", 3464, 0},
        {"Importo > 'x'", 3464, 0},
        {"Ore Between '1' And 5", 3464, 0},
        {"Id In (1, 'abc')", 3464, 0},
        {"Id = 12", 0, 1},
        {"Nome = '12'", 0, 1},
        {"CStr(Id) = '12'", 0, 1},
        {"Id = Val('12')", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const QString select = QStringLiteral("SELECT count(*) FROM Corsi WHERE ") + c.where;
        EXPECT_EQ(errorOf([&] { count(select); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(count(select), c.rows);
        }
        EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("DELETE FROM Corsi WHERE ") + c.where + " AND 1 = 0"); }),
                  c.error);
        for (const auto type : {RecordsetType::Table, RecordsetType::Dynaset, RecordsetType::Snapshot}) {
            auto rs = db->openRecordset("Corsi", type);
            EXPECT_EQ(errorOf([&] { rs->findFirst(QString::fromLatin1(c.where)); }), c.error) << "FindFirst";
            if (c.error == 0) {
                EXPECT_EQ(rs->noMatch(), c.rows == 0);
            }
        }
    }
}

// A value the file holds beyond its field type's range reads as overflow
// (6), never as another value; the other fields of the row read as usual.
TEST_F(DialectValuesTest, ValuesOutsideTheTypeRangeReadAsOverflow) {
    db->execute("CREATE TABLE Dati (Id LONG, Importo CURRENCY, Giorno DATETIME, Mese BYTE, Ore SHORT, Num LONG)",
                kl::FailOnError);
    db->execute("INSERT INTO Dati VALUES (1, 0, #1/1/2000#, 0, 0, 0)", kl::FailOnError);
    // What another program could have left in the file.
    const struct {
        const char* set;
        const char* field;
    } cases[] = {
        {"Importo = 1e300", "Importo"},
        {"Importo = -1e19", "Importo"},
        {"Giorno = 2958466.5", "Giorno"},  // 01/01/10000 12:00
        {"Giorno = -657435", "Giorno"},    // 31/12/0099
        {"Giorno = 1e300", "Giorno"},
        {"Mese = 300", "Mese"},
        {"Mese = -1", "Mese"},
        {"Ore = 40000", "Ore"},
        {"Ore = -32769", "Ore"},
        {"Num = 2147483648", "Num"},
        {"Num = -3000000000", "Num"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        db->close();
        // Straight to the file, as a foreign writer would: no field rules.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path("test.mdb").toUtf8().constData(), &raw), SQLITE_OK);
        const QByteArray update =
            QByteArray("UPDATE Dati SET Importo = 0, Giorno = 36526, Mese = 0, Ore = 0, Num = 0; UPDATE Dati SET ") +
            c.set;
        EXPECT_EQ(sqlite3_exec(raw, update.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        db = Database::open(path("test.mdb"));
        for (const auto type : {RecordsetType::Table, RecordsetType::Dynaset, RecordsetType::Snapshot}) {
            auto rs = db->openRecordset("Dati", type);
            EXPECT_EQ(errorOf([&] { rs->field(c.field); }), 6);
            EXPECT_EQ(rs->field("Id"), Variant::fromLong(1));
            // Edit takes the row's values, so it fails as reading them does.
            if (type != RecordsetType::Snapshot) {
                EXPECT_EQ(errorOf([&] { rs->edit(); }), 6);
                EXPECT_EQ(rs->editMode(), kl::EditMode::None);
            }
        }
        EXPECT_EQ(errorOf([&] { first(QStringLiteral("SELECT %1 FROM Dati").arg(QLatin1String(c.field))); }), 6);
    }
}

// SQLite keeps each value in whatever class it was written: a value another
// program left in a field of another type (a text in a Long, a fraction in
// an Integer, bytes in a Date) comes back as SQLite holds it, row by row,
// while the values that fit the field keep the field's type, in every kind
// of recordset and in a select.
TEST_F(DialectValuesTest, ValuesOfAnotherClassThanTheirFieldReadAsSqliteHoldsThem) {
    db->execute(
        "CREATE TABLE Misti (Id LONG, Flag YESNO, B BYTE, I SHORT, L LONG, S SINGLE, D DOUBLE, "
        "C CURRENCY, G DATETIME, T TEXT(20), M MEMO)",
        kl::FailOnError);
    db->close();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path("test.mdb").toUtf8().constData(), &raw), SQLITE_OK);
    const char* const rows =
        "INSERT INTO Misti VALUES (1, 1, 7, -3, 70000, 1.5, 2.25, 12.5, 36526.5, 'uno', 'lungo');"
        "INSERT INTO Misti VALUES (2, 'sì', 'b', 'i', 'l', 's', 'd', 'c', 'g', 'due', 'testo');"
        "INSERT INTO Misti VALUES (3, 0.5, 2.5, 3.5, 4.5, 5, 6, 7, 36526, X'01', X'0203');"
        "INSERT INTO Misti VALUES (4, X'04', X'05', X'06', X'07', X'08', X'09', X'0A', X'0B', '', NULL);"
        "INSERT INTO Misti VALUES (5, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'x');"
        "INSERT INTO Misti VALUES (6, -1, 255, 32767, 2147483647, -2.5, 1e300, -0.0001, -657434, "
        "'sei', 'è lungo')";
    ASSERT_EQ(sqlite3_exec(raw, rows, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);
    db = Database::open(path("test.mdb"));

    const auto bytes = [](const char* b, int n) { return Variant(QByteArray(b, n)); };
    const Variant null = Variant::null();
    const QList<QList<Variant>> expected = {
        {Variant(true), Variant::fromByte(7), Variant::fromInteger(-3), Variant::fromLong(70000),
         Variant::fromSingle(1.5f), Variant::fromDouble(2.25), Variant::fromCurrencyScaled(125000),
         Variant::fromDateSerial(36526.5), Variant("uno"), Variant("lungo")},
        {Variant(QStringLiteral("sì")), Variant("b"), Variant("i"), Variant("l"), Variant("s"), Variant("d"),
         Variant("c"), Variant("g"), Variant("due"), Variant("testo")},
        {Variant(true), Variant::fromDouble(2.5), Variant::fromDouble(3.5), Variant::fromDouble(4.5),
         Variant::fromSingle(5), Variant::fromDouble(6), Variant::fromCurrencyScaled(70000),
         Variant::fromDateSerial(36526), bytes("\x01", 1), bytes("\x02\x03", 2)},
        {bytes("\x04", 1), bytes("\x05", 1), bytes("\x06", 1), bytes("\x07", 1), bytes("\x08", 1), bytes("\x09", 1),
         bytes("\x0A", 1), bytes("\x0B", 1), Variant(QString()), null},
        {Variant(false), null, null, null, null, null, null, null, null, Variant("x")},
        {Variant(true), Variant::fromByte(255), Variant::fromInteger(32767), Variant::fromLong(2147483647),
         Variant::fromSingle(-2.5f), Variant::fromDouble(1e300), Variant::fromCurrencyScaled(-1),
         Variant::fromDateSerial(-657434), Variant("sei"), Variant(QStringLiteral("è lungo"))},
    };
    const char* const names[] = {"Flag", "B", "I", "L", "S", "D", "C", "G", "T", "M"};
    const auto check = [&](kl::Recordset& rs, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(rs.recordCount(), int(expected.size()));
        for (int r = 0; r < int(expected.size()); ++r, rs.moveNext()) {
            ASSERT_EQ(rs.field("Id"), Variant::fromLong(r + 1));
            for (int c = 0; c < int(std::size(names)); ++c) {
                EXPECT_EQ(rs.field(names[c]), expected[r][c]) << "row " << r + 1 << ", field " << names[c];
            }
        }
    };
    for (const auto type : {RecordsetType::Table, RecordsetType::Dynaset, RecordsetType::Snapshot}) {
        auto rs = db->openRecordset("Misti", type);
        check(*rs, type == RecordsetType::Table ? "table" : type == RecordsetType::Dynaset ? "dynaset" : "snapshot");
    }
    auto ordered = db->openRecordset("SELECT * FROM Misti ORDER BY Id", RecordsetType::Snapshot);
    check(*ordered, "select");
    auto dynaset = db->openRecordset("SELECT * FROM Misti ORDER BY Id", RecordsetType::Dynaset);
    check(*dynaset, "dynaset on a select");
    // The same rows read again after a change by SQL.
    dynaset->moveFirst();
    db->execute("UPDATE Misti SET Id = Id WHERE Id = 1", kl::FailOnError);
    check(*dynaset, "dynaset read again");
}
