#include "platform/db/SqlStatement.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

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
