#include "platform/db/RowStore.h"

#include "platform/base/AppError.h"
#include "platform/db/DbConstants.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using kl::Variant;
using kl::db::RowStore;

TEST(RowStore, KeepsEveryKindOfValueAcrossBlocks) {
    RowStore store(3);
    const QString longText(70000, QChar(0x00E8));  // longer than a block, not ASCII
    const int rows = 5000;
    for (int i = 0; i < rows; ++i) {
        const int r = store.addRow();
        store.set(r, 0, Variant(QStringLiteral("riga %1 è").arg(i)));
        store.set(r, 1, i % 2 ? Variant::fromCurrencyScaled(i) : Variant(QDate(2009, 12, 31)));
        if (i % 3 == 0) store.set(r, 2, Variant(QString()));
    }
    store.set(7, 2, Variant(longText));
    store.set(8, 2, Variant(QByteArray("\x01\x02", 2)));
    for (int i = 0; i < rows; ++i) {
        ASSERT_EQ(store.get(i, 0), Variant(QStringLiteral("riga %1 è").arg(i))) << i;
        ASSERT_EQ(store.get(i, 1), i % 2 ? Variant::fromCurrencyScaled(i) : Variant(QDate(2009, 12, 31))) << i;
    }
    EXPECT_EQ(store.get(3, 2), Variant(QString())) << "an empty text is a text, not Null";
    EXPECT_TRUE(store.get(4, 2).isNull());
    EXPECT_EQ(store.get(7, 2), Variant(longText));
    EXPECT_EQ(store.get(8, 2), Variant(QByteArray("\x01\x02", 2)));

    // Written again: shorter, longer, Null, then text again.
    store.set(10, 0, Variant("x"));
    store.set(11, 0, Variant(QString(300, 'y')));
    store.set(12, 0, Variant::null());
    store.set(13, 0, Variant::null());
    store.set(13, 0, Variant("again"));
    EXPECT_EQ(store.get(10, 0), Variant("x"));
    EXPECT_EQ(store.get(11, 0), Variant(QString(300, 'y')));
    EXPECT_TRUE(store.get(12, 0).isNull());
    EXPECT_EQ(store.get(13, 0), Variant("again"));
    EXPECT_EQ(store.get(14, 0), Variant(QStringLiteral("riga 14 è")));
    // A plain text written again with accented letters in its place, and back.
    store.set(15, 0, Variant("plain"));
    store.set(15, 0, Variant(QStringLiteral("è")));
    EXPECT_EQ(store.get(15, 0), Variant(QStringLiteral("è")));
    store.set(15, 0, Variant("e"));
    EXPECT_EQ(store.get(15, 0), Variant("e"));
}

// A text with one accented letter anywhere, whatever its length, comes back
// as it was (plain texts are kept apart from the others).
TEST(RowStore, TextsWithAnAccentedLetterAnywhereComeBackWhole) {
    RowStore store(1);
    QList<QString> texts;
    for (int length = 1; length <= 20; ++length) {
        for (int at = -1; at < length; ++at) {
            QString text(length, QLatin1Char('a'));
            if (at >= 0) text[at] = QChar(0x00E0);
            texts << text;
            store.set(store.addRow(), 0, Variant(text));
        }
    }
    for (int r = 0; r < int(texts.size()); ++r) ASSERT_EQ(store.get(r, 0), Variant(texts[r])) << texts[r].toStdString();
}

// Rows sit a fixed number to a block, that number depending on the columns:
// every row is found again whatever the count of columns.
TEST(RowStore, FindsEveryRowWhateverTheCountOfColumns) {
    for (const int columns : {1, 2, 3, 5, 6, 7, 11, 64, 100, 683, 1000, 2000}) {
        SCOPED_TRACE(columns);
        RowStore store(columns);
        const int perBlock = int(kl::db::BlockPool::kBlockSize / 16) / columns;
        const int rows = 3 * perBlock + 1;
        for (int i = 0; i < rows; ++i) {
            const int r = store.addRow();
            ASSERT_EQ(r, i);
            store.set(r, 0, Variant::fromLong(i));
            if (columns > 1) store.set(r, columns - 1, Variant(-double(i)));
        }
        for (int i = 0; i < rows; ++i) {
            ASSERT_EQ(store.get(i, 0), Variant::fromLong(i)) << i;
            if (columns > 1) {
                ASSERT_EQ(store.get(i, columns - 1), Variant(-double(i))) << i;
            }
        }
    }
}

// Rows read from a statement: texts filling many text blocks, one longer
// than a block, numbers and Nulls, each value as its field type keeps it and
// a value of another class as SQLite holds it.
TEST(RowStore, KeepsTheRowsOfAStatement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    const char* select =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "SELECT 'skipped', i, CASE WHEN i = 7 THEN printf('%.70000c', 'z') ELSE printf('testo %d', i) END, "
        "CASE WHEN i % 5 = 0 THEN NULL WHEN i % 7 = 0 THEN 'x' || i ELSE i / 4.0 END, "
        "CASE WHEN i % 3 = 0 THEN i ELSE 40000.5 + i END FROM n";
    ASSERT_EQ(sqlite3_prepare_v2(db, select, -1, &st, nullptr), SQLITE_OK);
    RowStore store(std::vector<int>{kl::dbType::Long, kl::dbType::Text, kl::dbType::Double, kl::dbType::Date});
    while (sqlite3_step(st) == SQLITE_ROW) store.addRow(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
    ASSERT_EQ(store.rows(), 20000);
    for (int r = 0; r < store.rows(); ++r) {
        const int i = r + 1;
        ASSERT_EQ(store.get(r, 0), Variant::fromLong(i)) << i;
        ASSERT_EQ(store.get(r, 1),
                  i == 7 ? Variant(QString(70000, QLatin1Char('z'))) : Variant(QStringLiteral("testo %1").arg(i)))
            << i;
        const Variant amount = i % 5 == 0   ? Variant::null()
                               : i % 7 == 0 ? Variant(QStringLiteral("x%1").arg(i))
                                            : Variant::fromDouble(i / 4.0);
        ASSERT_EQ(store.get(r, 2), amount) << i;
        ASSERT_EQ(store.get(r, 3), Variant::fromDateSerial(i % 3 == 0 ? i : 40000.5 + i)) << i;
    }
}

// A row added whole from values holds what a row of Nulls set value by value
// holds: every kind of value, Empty as Null, NaN as it is, texts of every
// length (a long one kept apart), across blocks and after rows of texts.
TEST(RowStore, ARowAddedFromValuesHoldsWhatSettingEachValueGives) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QList<Variant> kinds{Variant(),
                               Variant::null(),
                               Variant(true),
                               Variant::fromByte(200),
                               Variant::fromInteger(-3),
                               Variant(70000),
                               Variant::fromSingle(0.1f),
                               Variant(nan),
                               Variant(-0.0),
                               Variant::fromCurrencyScaled(123456789),
                               Variant(QDate(2009, 12, 31)),
                               Variant(QString()),
                               Variant(QStringLiteral("città")),
                               Variant(QString(70000, u'z')),
                               Variant(QByteArray("\x01\x02", 2))};
    const int columns = 5;
    RowStore whole{std::vector<int>(columns, 0)};
    RowStore bySet{std::vector<int>(columns, 0)};
    const auto valuesOf = [&](int row) {
        std::vector<Variant> values;
        for (int c = 0; c < columns; ++c) values.push_back(kinds[(row * 7 + c * 3) % kinds.size()]);
        return values;
    };
    const int rows = 3000;
    for (int r = 0; r < rows; ++r) {
        const std::vector<Variant> values = valuesOf(r);
        ASSERT_EQ(whole.addRow(values), r);
        ASSERT_EQ(bySet.addRow(), r);
        for (int c = 0; c < columns; ++c) bySet.set(r, c, values[size_t(c)]);
    }
    const auto same = [](const Variant& a, const Variant& b) {
        return a.type() == b.type() && (a == b || (std::isnan(a.numberValue()) && std::isnan(b.numberValue())));
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Variant a = whole.get(r, c);
            ASSERT_TRUE(same(a, bySet.get(r, c))) << r << ' ' << c << ' ' << a.debugString().toStdString();
            ASSERT_TRUE(same(a, valuesOf(r)[size_t(c)].isEmpty() ? Variant::null() : valuesOf(r)[size_t(c)]))
                << r << ' ' << c;
        }
    }
}

namespace {

// A cell's value as a comparable text: its Variant, or the error reading it
// raises; and whether the store knows its text as ASCII bytes.
std::string described(const RowStore& store, int row, int column) {
    std::string out;
    try {
        const Variant v = store.get(row, column);
        out = std::to_string(int(v.type())) + ':' + v.debugString().toStdString();
    } catch (const kl::AppError& e) {
        out = "error " + std::to_string(e.number());
    }
    if (const auto ascii = store.asciiText(row, column)) out += " ascii:" + ascii->toByteArray().toStdString();
    return out;
}

}  // namespace

// A row read from a statement in one go holds what reading each value by
// itself gives: Null, whole numbers in and out of each type's range, reals,
// ASCII and accented texts and bytes, in a field of each type.
TEST(RowStore, ARowReadWholeHoldsWhatReadingEachValueGives) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    const char* const values[] = {"NULL",
                                  "0",
                                  "255",
                                  "256",
                                  "-32769",
                                  "70000",
                                  "-1",
                                  "3000000000",
                                  "0.5",
                                  "-2.5e300",
                                  "1e308",
                                  "''",
                                  "'abc'",
                                  "'città'",
                                  "x'0102'",
                                  "'12'",
                                  "printf('%.64c', 'a')",
                                  "printf('%.65c', 'a')",
                                  "printf('%.63c', 'a') || 'è'"};
    std::string select = "SELECT ";
    for (const char* v : values) select += std::string(v) + ", ";
    select.resize(select.size() - 2);
    const std::vector<int> types{0,
                                 kl::dbType::Boolean,
                                 kl::dbType::Byte,
                                 kl::dbType::Integer,
                                 kl::dbType::Long,
                                 kl::dbType::Currency,
                                 kl::dbType::Single,
                                 kl::dbType::Double,
                                 kl::dbType::Date,
                                 kl::dbType::Text,
                                 kl::dbType::LongBinary,
                                 kl::dbType::Memo};
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, select.c_str(), -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const int n = int(std::size(values));
    for (const int type : types) {
        RowStore store(std::vector<int>(size_t(n), type));
        const int whole = store.addRow(st, 0);
        const int byValue = store.addRow();
        for (int c = 0; c < n; ++c) store.setFromStatement(byValue, c, st, c);
        for (int c = 0; c < n; ++c) {
            SCOPED_TRACE(std::to_string(type) + " " + values[c]);
            EXPECT_EQ(described(store, whole, c), described(store, byValue, c));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// A text set from a value is known as ASCII exactly when it is, however
// long it is and whatever it replaces: as a text read from a statement is.
TEST(RowStore, ATextSetIsKnownAsAsciiAsOneRead) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ?1", -1, &st, nullptr), SQLITE_OK);
    QList<QString> texts;
    for (const int length : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 63, 64, 65, 200}) {
        texts << QString(length, u'a');
        if (length == 0) continue;
        // Texts are narrowed four characters at a time: one beyond ASCII is
        // put first, last, and at each place of a group, with the units
        // whose low byte is ASCII or zero and those just either side of it.
        for (const int at : {0, 1, 2, 3, length / 2, length - 1}) {
            if (at >= length) continue;
            for (const char16_t unit : {u'\u00E8', u'\u0080', u'\u00FF', u'\u0100', u'\u0141', u'\uFF41', u'\u20AC'}) {
                QString accented(length, u'A');
                accented[at] = QChar(unit);
                texts << accented;
            }
            QString delete_(length, u'a');
            delete_[at] = QChar(0x7F);
            texts << delete_;
        }
        if (length >= 2) {
            QString surrogates(length, u'b');
            surrogates[length - 2] = QChar(0xD83D);
            surrogates[length - 1] = QChar(0xDE00);
            texts << surrogates;
        }
    }
    // The first text nearly fills a block of the store, so that the texts
    // set after it start a new one; the text longer than a block is kept
    // apart.
    const QList<Variant> before{Variant(QString(65530, u'v')),
                                Variant::null(),
                                Variant(QString()),
                                Variant("x"),
                                Variant(QString(12, u'y')),
                                Variant(QString(300, u'z')),
                                Variant(QString(70000, u'w')),
                                Variant(QStringLiteral("è"))};
    for (const QString& text : texts) {
        RowStore store(std::vector<int>{kl::dbType::Text});
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(st, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        const int read = store.addRow(st, 0);
        sqlite3_reset(st);
        for (const Variant& old : before) {
            SCOPED_TRACE(text.toStdString() + " over " + old.debugString().toStdString());
            const int set = store.addRow();
            store.set(set, 0, old);
            store.set(set, 0, Variant(text));
            EXPECT_EQ(described(store, set, 0), described(store, read, 0));
            EXPECT_EQ(store.get(set, 0), Variant(text));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
