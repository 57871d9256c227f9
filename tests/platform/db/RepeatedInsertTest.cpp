// Rows appended through one prepared statement are stored, skipped and
// refused exactly as the INSERT with their values written into its text.

#include "DbTestSupport.h"

#include "platform/db/DbCore.h"
#include "platform/db/RepeatedInsert.h"

#include <QRandomGenerator>
#include <sqlite3.h>

#include <bit>
#include <cmath>

using namespace kltest;

namespace {

class RepeatedInsertTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb();
    }

    // Each row of the table in rowid order: the storage class of every
    // value and, for a real, its eight bytes.
    QStringList stored(const QString& table) {
        QStringList rows;
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = ("SELECT * FROM \"" + table + "\" ORDER BY rowid").toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(db->core()->handle(), sql.constData(), -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList values;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_NULL: values << QStringLiteral("null"); break;
                case SQLITE_INTEGER:
                    values << QStringLiteral("integer ") + QString::number(sqlite3_column_int64(st, i));
                    break;
                case SQLITE_FLOAT:
                    values << QStringLiteral("real ") +
                                  QString::number(std::bit_cast<quint64>(sqlite3_column_double(st, i)), 16);
                    break;
                default:
                    values << QStringLiteral("text ") +
                                  QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
                }
            }
            rows << values.join(u'|');
        }
        sqlite3_finalize(st);
        return rows;
    }

    // The number SQLite reads in a text.
    double sqliteReading(const QString& text) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db->core()->handle(), "SELECT CAST(?1 AS REAL)", -1, &st, nullptr);
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(st, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        const double value = sqlite3_column_double(st, 0);
        sqlite3_finalize(st);
        return value;
    }

    std::shared_ptr<kl::Database> db;
};

// The amounts: whole, negative, halves, fifteen digits, exponents, the
// edges of the double and of SQLite's whole numbers kept in a real column,
// and 3,000 seeded amounts of every size written with fifteen significant
// digits; among them texts that a correctly rounded reading and SQLite's
// read into different doubles, so that binding the amount as a double read
// in C++ would store another last bit.
TEST_F(RepeatedInsertTest, AnAmountIsStoredAsItsTextInTheStatementStoresIt) {
    for (const char* table : {"Bound", "Written"})
        db->execute(QStringLiteral("CREATE TABLE %1 (Id LONG, Codice BYTE, Importo DOUBLE)").arg(QLatin1String(table)));
    QStringList amounts = {"0", "-0", "1", "-1", "255", "999999999", "1000000000", "-2147483648", "140737488355327",
                           "140737488355328", "-140737488355329", "123456789012345", "-999999999999999", "0.5", "-0.5",
                           "1.125", "2.675", "1.005", "-1234.565", "0.1", "0.123456789012345", "9.99999999999999",
                           "1234.5678", "-0.000123456789012345", "1e+15", "1e+20", "-4.5e+20", "1.2e+17",
                           "1.23456789012345e-05", "1e-300", "2.2250738585072e-308", "4.94065645841247e-324",
                           "1.79769313486231e+308", "0.0", "-0.0", "1.5E3", "7e0", "Null",
                           // Read apart by a correctly rounded reading and SQLite's.
                           "4.18730901121554", "0.0270130065339817", "-4.54368489987128e-15", "4.3756515993874e-38"};
    QRandomGenerator random(20260105);
    for (int i = 0; i < 3000; ++i) {
        const double scale = std::pow(10.0, random.bounded(-40, 25));
        amounts << QString::number((random.generateDouble() - 0.5) * scale, 'g', 15);
    }
    int apart = 0;
    for (const QString& a : amounts) {
        if (a != QLatin1String("Null") && a.toDouble() != sqliteReading(a)) ++apart;
    }
    ASSERT_GT(apart, 0) << "some texts are read apart by the two readings";

    kl::RepeatedInsert rows(*db, QStringLiteral("Bound"),
                            {QStringLiteral("Id"), QStringLiteral("Codice"), QStringLiteral("Importo")});
    int bound = 0;
    for (qsizetype i = 0; i < amounts.size(); ++i) {
        const QString id = QString::number(i);
        rows.insert({id, u"7", amounts[i]});
        ASSERT_EQ(rows.recordsAffected(), 1) << amounts[i].toStdString();
        bound += rows.lastRowBound();
        db->execute(QStringLiteral("INSERT INTO Written (Id, Codice, Importo) VALUES (%1, 7, %2)").arg(id, amounts[i]));
    }
    EXPECT_GT(bound, amounts.size() * 9 / 10) << "the rows were bound to the prepared statement";
    const QStringList written = stored(QStringLiteral("Written"));
    const QStringList kept = stored(QStringLiteral("Bound"));
    ASSERT_EQ(kept.size(), written.size());
    for (qsizetype i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], written[i]) << amounts[i].toStdString();
}

// A value that breaks a field rule or the key, or needs converting, meets
// the refusal (the same error number) or the skip of its text, and the rows
// after it are bound again; a change of the table between rows, and a
// reopening of the database, are followed.
TEST_F(RepeatedInsertTest, ARowBreakingARuleFailsOrIsSkippedAsItsText) {
    db->execute(
        QStringLiteral("CREATE TABLE K (Id LONG CONSTRAINT PrimaryKey PRIMARY KEY, Codice BYTE NOT NULL, "
                       "Importo DOUBLE)"));
    const QStringList columns = {QStringLiteral("Id"), QStringLiteral("Codice"), QStringLiteral("Importo")};
    struct Case {
        const char* id;
        const char* codice;
        const char* importo;
        int error;  // with FailOnError; 0 when the row is written
    };
    const Case cases[] = {
        {"1", "2", "3.5", 0},  {"2", "300", "1.5", 6}, {"2", "Null", "1.5", 3314}, {"1", "4", "2.5", 3022},
        {"2", "-1", "2.5", 6}, {"3", "2.5", "1", 0},   {"4", "'x'", "1", 3421},    {"5", "1", "'1.5'", 0},
        {"6", "1", "Null", 0}, {"7", "1", "-7.25", 0},
    };
    for (const int options : {int(kl::FailOnError), 0}) {
        SCOPED_TRACE(options);
        db->execute(QStringLiteral("DELETE * FROM K"));
        kl::RepeatedInsert rows(*db, QStringLiteral("K"), columns, options);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.codice);
            const QString id = QString::fromLatin1(c.id), codice = QString::fromLatin1(c.codice),
                          importo = QString::fromLatin1(c.importo);
            const int error = errorOf([&] { rows.insert({id, codice, importo}); });
            if (options != 0) {
                EXPECT_EQ(error, c.error);
            } else {
                EXPECT_EQ(error, 0);
                EXPECT_EQ(rows.recordsAffected(), c.error == 0 ? 1 : 0);
            }
        }
        EXPECT_EQ(rowTexts(*db, QStringLiteral("SELECT Id, Codice, Importo FROM K ORDER BY Id")),
                  (QStringList{"Long(1)|Byte(2)|Double(3.5)", "Long(3)|Byte(2)|Double(1)",
                               "Long(5)|Byte(1)|Double(1.5)", "Long(6)|Byte(1)|Null",
                               "Long(7)|Byte(1)|Double(-7.25)"}));
        // A field the rows leave out, now required: the next row meets it.
        kl::RepeatedInsert more(*db, QStringLiteral("K"), columns, options);
        more.insert({u"8", u"1", u"1.5"});
        EXPECT_TRUE(more.lastRowBound());
        db->execute(QStringLiteral("ALTER TABLE K ADD COLUMN Nota TEXT(10) NOT NULL"));
        const int error = errorOf([&] { more.insert({u"9", u"1", u"1.5"}); });
        EXPECT_EQ(error, options != 0 ? 3314 : 0);
        EXPECT_EQ(more.recordsAffected(), 0);
        db->execute(QStringLiteral("ALTER TABLE K DROP COLUMN Nota"));
        more.insert({u"9", u"1", u"1.5"});
        EXPECT_EQ(more.recordsAffected(), 1);
        EXPECT_TRUE(more.lastRowBound());
        // The database closed and opened again: the rows go on, on the new
        // connection.
        db->reopen();
        more.insert({u"10", u"1", u"2.5"});
        EXPECT_EQ(more.recordsAffected(), 1);
        EXPECT_TRUE(more.lastRowBound());
        EXPECT_EQ(rowTexts(*db, QStringLiteral("SELECT Importo FROM K WHERE Id = 10")),
                  QStringList{QStringLiteral("Double(2.5)")});
    }
}

// Many rows at once are stored as the same rows inserted one by one (each
// value's storage class, the rowid order), or, when any row would not be
// bound or SQLite refuses any of them, not at all: the caller then inserts
// them one by one.
TEST_F(RepeatedInsertTest, ManyRowsAtOnceAreStoredAsTheRowsOneByOneOrNotAtAll) {
    for (const char* table : {"AllAtOnce", "OneByOne"})
        db->execute(QStringLiteral("CREATE TABLE %1 (Id LONG CONSTRAINT PrimaryKey PRIMARY KEY, Codice BYTE NOT "
                                   "NULL, Importo DOUBLE, Ore LONG)")
                        .arg(QLatin1String(table)));
    const QStringList columns = {QStringLiteral("Id"), QStringLiteral("Codice"), QStringLiteral("Importo"),
                                 QStringLiteral("Ore")};
    // Ids out of order, so that the rowid order is the rows' own.
    const QStringList rows = {"5",         "1",  "0",  "40", "2",         "255",  "-0", "Null", "9",    "0",
                              "999999999", "-3", "-7", "7",  "-12345678", "0010", "3",  "1",    "Null", "-0"};
    std::vector<QStringView> all(rows.cbegin(), rows.cend());
    kl::RepeatedInsert atOnce(*db, QStringLiteral("AllAtOnce"), columns, kl::FailOnError);
    kl::RepeatedInsert oneByOne(*db, QStringLiteral("OneByOne"), columns, kl::FailOnError);
    ASSERT_TRUE(atOnce.insertAll(std::span<const QStringView>(all)));
    EXPECT_TRUE(atOnce.lastRowBound());
    EXPECT_EQ(atOnce.recordsAffected(), 5);
    for (size_t first = 0; first < all.size(); first += 4)
        oneByOne.insert(std::span<const QStringView>(all).subspan(first, 4));
    EXPECT_EQ(stored(QStringLiteral("AllAtOnce")), stored(QStringLiteral("OneByOne")));
    EXPECT_EQ(stored(QStringLiteral("AllAtOnce")).size(), 5);

    // Rows enough for several statements, the last one shorter.
    QStringList many;
    for (int i = 0; i < 41; ++i)
        many << QString::number(100 + (i * 17) % 41) << QString::number(i % 7) << QString::number(i * 1000 - 20000)
             << (i % 5 == 0 ? QStringLiteral("Null") : QString::number(i));
    std::vector<QStringView> manyViews(many.cbegin(), many.cend());
    ASSERT_TRUE(atOnce.insertAll(std::span<const QStringView>(manyViews)));
    EXPECT_EQ(atOnce.recordsAffected(), 41);
    for (size_t first = 0; first < manyViews.size(); first += 4)
        oneByOne.insert(std::span<const QStringView>(manyViews).subspan(first, 4));
    EXPECT_EQ(stored(QStringLiteral("AllAtOnce")), stored(QStringLiteral("OneByOne")));
    ASSERT_EQ(stored(QStringLiteral("AllAtOnce")).size(), 46);
    // A key twice in the last statement: the statements before it are undone.
    QStringList twice = many;
    for (qsizetype i = 0; i < twice.size(); i += 4) twice[i] = QString::number(200 + i);
    twice[40 * 4] = twice[0];
    std::vector<QStringView> twiceViews(twice.cbegin(), twice.cend());
    EXPECT_FALSE(atOnce.insertAll(std::span<const QStringView>(twiceViews)));
    EXPECT_EQ(stored(QStringLiteral("AllAtOnce")), stored(QStringLiteral("OneByOne")));

    // Rows of which one would run as its text, or SQLite refuses one: nothing
    // is written, the rows before it included.
    struct Case {
        const char* what;
        QStringList row;  // after a row that would be written
    };
    const Case cases[] = {
        {"a decimal", {"21", "1", "1.5", "1"}},
        {"a number past nine digits", {"21", "1", "1", "1000000000"}},
        {"a text", {"21", "'1'", "1", "1"}},
        {"a value a field rule refuses", {"21", "300", "1", "1"}},
        {"a required value missing", {"21", "Null", "1", "1"}},
        {"a key the table holds", {"5", "1", "1", "1"}},
        {"a key twice", {"20", "1", "1", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList these = QStringList{"20", "1", "1", "1"} + c.row;
        std::vector<QStringView> views(these.cbegin(), these.cend());
        EXPECT_FALSE(atOnce.insertAll(std::span<const QStringView>(views)));
        EXPECT_FALSE(atOnce.lastRowBound());
        EXPECT_EQ(stored(QStringLiteral("AllAtOnce")), stored(QStringLiteral("OneByOne")));
    }
    // Without FailOnError the rows are never written at once (a refused row
    // is skipped one by one).
    kl::RepeatedInsert skipping(*db, QStringLiteral("AllAtOnce"), columns);
    const QStringList one = {"30", "1", "1", "1"};
    std::vector<QStringView> oneView(one.cbegin(), one.cend());
    EXPECT_FALSE(skipping.insertAll(std::span<const QStringView>(oneView)));
    EXPECT_EQ(stored(QStringLiteral("AllAtOnce")).size(), 46);
}

}  // namespace
