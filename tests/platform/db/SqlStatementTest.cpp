#include "platform/db/SqlStatement.h"

#include "platform/base/AppError.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <limits>

using kl::Variant;
using kl::db::SqlStatement;

namespace {

// What SQLite stores for a text handed over as UTF-16, as its own
// conversion makes it: the class and the bytes.
QString storedFromUtf16(sqlite3* db, const QString& text) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT typeof(?1) || ':' || hex(?1)", -1, &st, nullptr);
    sqlite3_bind_text16(st, 1, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
    sqlite3_step(st);
    const QString stored = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return stored;
}

}  // namespace

// However a text is bound (from a Variant or a view; short or long, ASCII
// or not, with surrogates paired or not), SQLite stores what its own
// conversion of the UTF-16 text gives.
TEST(SqlStatement, TextsAreStoredAsSqliteConvertsThem) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    const QString surrogates = QString::fromUtf16(u"a\U0001F600b");
    const QStringList texts{
        QString(),
        QStringLiteral(""),
        QStringLiteral("x"),
        QStringLiteral("Descrizione della spesa numero 12"),
        QString(63, u'a'),
        QString(64, u'b'),
        QString(65, u'c'),
        QString(200, u'd'),
        QStringLiteral("città"),
        QString(63, u'a') + QChar(0x00E8),
        QString(70, u'z') + QChar(0x20AC),
        QString(1, QChar(0x7F)) + QChar(0x80),
        QStringLiteral("riga\r\ncon\tspazi\u0001"),
        surrogates,
        QString(1, QChar(0xD800)) + QStringLiteral("x"),
        QStringLiteral("y") + QChar(0xDC00),
        QString(66, u'q') + QChar(0xDBFF),
    };
    SqlStatement st(db, QStringLiteral("SELECT typeof(?1) || ':' || hex(?1)"));
    for (const QString& text : texts) {
        const QString expected = storedFromUtf16(db, text);
        st.bind(1, Variant(text));
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(0), expected) << text.size();
        st.reset();
        st.bindText(1, text);
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(0), expected) << text.size();
        st.reset();
    }
    st = SqlStatement();
    sqlite3_close(db);
}

// A statement run again and again with bindKept stores what binding every
// value afresh stores: a value equal to the one before in another type (Null
// and 0, a whole number and a double, Currency), a double's sign and NaN, and
// a position bound meanwhile by another way are all bound again.
TEST(SqlStatement, KeptBindingsStoreWhatFreshBindingsStore) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    kl::db::execSql(db, QStringLiteral("CREATE TABLE Kept (n INTEGER PRIMARY KEY, a, b); CREATE TABLE Fresh "
                                       "(n INTEGER PRIMARY KEY, a, b)"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QList<Variant> values{Variant::null(),
                                Variant(),
                                Variant(0),
                                Variant::null(),
                                Variant(0.0),
                                Variant(-0.0),
                                Variant(-0.0),
                                Variant(0),
                                Variant(false),
                                Variant(true),
                                Variant(-1),
                                Variant::fromByte(5),
                                Variant::fromInteger(5),
                                Variant(5),
                                Variant(5.0),
                                Variant::fromCurrency(5),
                                Variant::fromCurrencyScaled(5),
                                Variant(5),
                                Variant::fromSingle(0.1f),
                                Variant(double(0.1f)),
                                Variant(0.1),
                                Variant(nan),
                                Variant(nan),
                                Variant(1.0),
                                Variant::fromDateSerial(40000),
                                Variant(40000.0),
                                Variant(40000),
                                Variant(QStringLiteral("40000")),
                                Variant(40000),
                                Variant(QByteArray("40000")),
                                Variant(40000),
                                Variant::null(),
                                Variant::null()};
    SqlStatement kept(db, QStringLiteral("INSERT INTO Kept (a, b) VALUES (?, ?)"));
    SqlStatement fresh(db, QStringLiteral("INSERT INTO Fresh (a, b) VALUES (?, ?)"));
    qsizetype written = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // b is bound meanwhile by the other ways at every third row.
        const Variant& a = values[i];
        const Variant& b = values[values.size() - 1 - i];
        kept.bindKept(1, a);
        if (i % 3 == 1) kept.bind(2, Variant(QStringLiteral("other")));
        if (i % 3 == 2) kept.bindText(2, u"other");
        if (i % 3 != 0) {
            kept.run();
            kept.reset();
            fresh.bind(1, a);
            fresh.bind(2, Variant(QStringLiteral("other")));
            fresh.run();
            fresh.reset();
            ++written;
        }
        kept.bindKept(2, b);
        kept.run();
        kept.reset();
        fresh.bind(1, a);
        fresh.bind(2, b);
        fresh.run();
        fresh.reset();
        ++written;
    }
    const auto rows = [&](const char* table) {
        QStringList out;
        SqlStatement st(db, QStringLiteral("SELECT typeof(a) || ':' || quote(a) || '|' || typeof(b) || ':' || "
                                           "quote(b) FROM %1 ORDER BY n")
                                .arg(QLatin1String(table)));
        while (st.step()) out << st.text(0);
        return out;
    };
    const QStringList expected = rows("Fresh");
    EXPECT_EQ(expected.size(), written);
    EXPECT_EQ(rows("Kept"), expected);
    kept = SqlStatement();
    fresh = SqlStatement();
    sqlite3_close(db);
}

// A text bound to a position that already holds it is not handed to SQLite
// again. Whatever came before (the same text by another way, a text of the
// same length, a number, Null, bytes, a text SQLite copied itself, a
// non-ASCII text), the statement stores what a fresh binding stores.
TEST(SqlStatement, TextsBoundAgainStoreWhatFreshBindingsStore) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    enum Way { ByVariant, ByText, ByAscii, ByKept };
    struct Step {
        Way way;
        Variant value;
    };
    const auto text = [](const char16_t* t) { return Variant(QString::fromUtf16(t)); };
    const QList<Step> steps{
        {ByVariant, text(u"abc")},
        {ByVariant, text(u"abc")},
        {ByText, text(u"abc")},
        {ByAscii, text(u"abc")},
        {ByKept, text(u"abc")},
        {ByVariant, text(u"abd")},
        {ByVariant, text(u"ab")},
        {ByVariant, text(u"")},
        {ByVariant, Variant(QString())},
        {ByAscii, text(u"")},
        {ByVariant, Variant::null()},
        {ByVariant, text(u"")},
        {ByKept, Variant(5)},
        {ByVariant, text(u"5")},
        {ByKept, Variant(5)},
        {ByText, text(u"5")},
        {ByVariant, text(u"citt\u00e0")},
        {ByVariant, text(u"citt\u00e0")},
        {ByVariant, text(u"\u00e9")},
        {ByVariant, text(u"\u00c3\u00a9")},
        {ByVariant, text(u"\u00e9")},
        {ByVariant, text(u"abc")},
        {ByVariant, text(u"a\U0001F600b")},
        {ByVariant, text(u"abc")},
        {ByVariant, text(u"a\U0001F600b")},
        {ByVariant, text(u"a\U0001F600b")},
        {ByVariant, text(u"abc")},
        {ByVariant, Variant(QByteArray("abc"))},
        {ByVariant, text(u"abc")},
        {ByAscii, text(u"abc")},
        {ByKept, Variant(7)},
        {ByAscii, text(u"abc")},
        {ByVariant, text(u"  ")},
        {ByText, text(u"  ")},
        // Held texts are compared four characters at a time: texts of the
        // same length that differ in each group, in the tail, in a unit
        // whose low byte is the byte held, or in bytes held beyond ASCII.
        {ByVariant, text(u"abcdefghi")},
        {ByVariant, text(u"abcdefghi")},
        {ByVariant, text(u"abcdefghj")},
        {ByVariant, text(u"abcdXfghj")},
        {ByVariant, text(u"abcdXfgYj")},
        {ByText, text(u"Zbcd")},
        {ByText, text(u"Zbcd")},
        {ByText, text(u"\u015abcd")},
        {ByText, text(u"Zbcd")},
        {ByVariant, text(u"\u00e9\u00e9")},
        {ByVariant, text(u"\u00c3\u00a9\u00c3\u00a9")},
        {ByVariant, text(u"abcdefgh")},
        {ByVariant, text(u"abcdefgH")},
        {ByVariant, Variant::null()},
    };
    const QString sql = QStringLiteral("SELECT typeof(?1) || ':' || hex(?1)");
    const auto fresh = [&](const Variant& value) {
        SqlStatement st(db, sql);
        st.bind(1, value);
        return st.step() ? st.text(0) : QString();
    };
    SqlStatement again(db, sql);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.way) {
        case ByVariant: again.bind(1, step.value); break;
        case ByText: again.bindText(1, step.value.stringValue()); break;
        case ByAscii: again.bindAscii(1, step.value.stringValue().toLatin1()); break;
        case ByKept: again.bindKept(1, step.value); break;
        }
        ASSERT_TRUE(again.step());
        EXPECT_EQ(again.text(0), fresh(step.value)) << "step " << i;
        again.reset();
    }
    again = SqlStatement();
    sqlite3_close(db);
}

// SQLite refuses a binding while a statement is stepped and not reset, even
// of the text or number the position holds, so that the caller learns of it.
TEST(SqlStatement, AValueBoundAgainBeforeAResetIsRefused) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    {
        SqlStatement st(db, QStringLiteral("SELECT ?1"));
        st.bind(1, Variant(QStringLiteral("abc")));
        ASSERT_TRUE(st.step());  // a row is waiting
        EXPECT_THROW(st.bind(1, Variant(QStringLiteral("abc"))), kl::AppError);
        EXPECT_THROW(st.bindText(1, u"abc"), kl::AppError);
        EXPECT_THROW(st.bindAscii(1, "abc"), kl::AppError);
        EXPECT_FALSE(st.step());  // run to its end, not reset
        EXPECT_THROW(st.bind(1, Variant(QStringLiteral("abc"))), kl::AppError);
        EXPECT_THROW(st.bindAscii(1, "abc"), kl::AppError);
        st.reset();
        st.bindKept(1, Variant(7));
        ASSERT_TRUE(st.step());
        EXPECT_THROW(st.bindKept(1, Variant(7)), kl::AppError);
        st.reset();
        st.bindText(1, u"abc");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(0), QStringLiteral("abc"));
    }
    sqlite3_close(db);
}
