// The engine's text comparison and LIKE, as the collation and jet_like use them.

#include "platform/jetsql/JetSql.h"
#include "platform/jetsql/TextCompare.h"

#include <gtest/gtest.h>

namespace {

using kl::jet::compareText;
using kl::jet::likeMatch;
using kl::jet::textEqualityKey;

TEST(JetText, CompareIgnoresCaseButNotAccents) {
    EXPECT_EQ(compareText("Rossi", "ROSSI"), 0);
    EXPECT_EQ(compareText("città", "CITTÀ"), 0);
    EXPECT_EQ(compareText("Ærø", "æRØ"), 0);
    EXPECT_LT(compareText("e", "é"), 0);
    EXPECT_LT(compareText("é", "f"), 0);
    EXPECT_LT(compareText("É", "f"), 0);
    EXPECT_GT(compareText("b", "A"), 0);
    EXPECT_LT(compareText("ab", "abc"), 0);
    EXPECT_LT(compareText("", "a"), 0);
}

// Two texts have the same key exactly when the comparison takes them as
// equal: plain ASCII in any case, accented and other letters, blanks.
TEST(JetText, EqualKeysExactlyForTextsTheComparisonTakesAsEqual) {
    const char* const testi[] = {"ROSSI",   "rossi", "Rossi", "rossi ", " rossi", "città", "CITTÀ", "citta",
                                 "ß",       "SS",    "ss",    "K",      "\u212A", "k",     "",      "O'Brien",
                                 "o'BRIEN", "0123",  "123",   "Ærø",    "æRØ",    "a\tb",  "A\tB",  "Z[z]"};
    for (const char* a : testi) {
        for (const char* b : testi) {
            SCOPED_TRACE(std::string(a) + " / " + b);
            const QString ta = QString::fromUtf8(a), tb = QString::fromUtf8(b);
            EXPECT_EQ(textEqualityKey(ta) == textEqualityKey(tb), compareText(ta, tb) == 0);
        }
    }
    EXPECT_EQ(textEqualityKey("Rossi Mario"), "rossi mario");
}

// The key of a text, read four characters at a time, is the text's case
// folding: at every length around a group of four, with the letters and the
// characters either side of the capitals and small letters, and with a
// character beyond ASCII at the start, inside a group, or in the last few.
TEST(JetText, TheKeyIsTheCaseFolding) {
    const char16_t* const testi[] =
        {u"",        u"A",         u"z",          u"@[`{",          u"AZaz",          u"@AZ[`az{",
         u"ABCDE",   u"abcdeF",    u"0123456",    u"\x7F\x7F\x7FZ", u"ROSSI MARIO",   u"rossi mario",
         u"Ä",       u"\u00C4BCD", u"AB\u00C4D",  u"ABCD\u00C4",    u"ABCDEFG\u00C4", u"\u0080A",
         u"A\u00FF", u"\u212Abcd", u"ABCD\u0130", u"\uFFFFABC",     u"\U0001F600Ab"};
    for (const char16_t* t : testi) {
        const QString text = QString::fromUtf16(t);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(textEqualityKey(text), text.toCaseFolded());
    }
}

// The collation SQLite calls gives the comparison's order: the same bytes,
// texts alike up to a difference of case or accent, and texts whose equal
// bytes run into an accented letter.
TEST(JetText, TheCollationOrdersAsTheComparison) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    kl::jet::registerCollation(db);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT CASE WHEN ?1 = ?2 COLLATE JETTEXT THEN 0 WHEN ?1 < ?2 COLLATE JETTEXT "
                                 "THEN -1 ELSE 1 END",
                                 -1, &st, nullptr),
              SQLITE_OK);
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"RSSMRA80A01L219X", "RSSMRA80A01L219X", 0},
        {"Rossi", "ROSSI", 0},
        {"rossi", "rossj", -1},
        {"ROSSJ", "rossi", 1},
        {"ab", "abc", -1},
        {"abc", "AB", 1},
        {"", "", 0},
        {"", "a", -1},
        {"città", "città", 0},
        {"città", "CITTÀ", 0},
        {"cittàa", "cittàB", -1},
        {"citta", "città", -1},
        {"città", "cittb", -1},
        {"é", "e", 1},
        {"É", "f", -1},
        {"Ærø", "æRØ", 0},
        {"a\tb", "A\tB", 0},
        // Alike in a first group of eight bytes or more.
        {"RSSMRA80A01L219X", "RSSMRA80A01L219Y", -1},
        {"RSSMRA80A01L219x", "rssmra80a01l219X", 0},
        {"abcdefgh", "ABCDEFGH", 0},
        {"12345678A", "12345678b", -1},
        {"abcdefghijklmnop", "abcdefghijklmnopq", -1},
        {"ABCDEFGHè", "ABCDEFGHe", 1},
        {"ABCDEFGè1", "ABCDEFGè2", -1},
        {"ABCDEFGèA", "abcdefgÈa", 0},
        {"abcdefghé", "abcdefghf", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        sqlite3_bind_text(st, 1, c.a, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, c.b, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), c.order);
        EXPECT_EQ(c.order, compareText(QString::fromUtf8(c.a), QString::fromUtf8(c.b)));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST(JetText, LikePatterns) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"ROSSI", "ro*", true},   {"rossi", "*SS*", true}, {"rossi", "*ss", false}, {"abc", "a?c", true},
        {"ac", "a?c", false},     {"a7c", "a#c", true},    {"abc", "a#c", false},   {"b", "[a-c]", true},
        {"B", "[a-c]", true},     {"d", "[a-c]", false},   {"d", "[!a-c]", true},   {"a", "[!a-c]", false},
        {"x-y", "x[-]y", true},   {"a[b", "a[[]b", true},  {"ab", "a*b*", true},    {"aXbXb", "a*b", true},
        {"aXbXc", "a*b", false},  {"", "", true},          {"a", "", false},        {"mississippi", "*iss*ipp*", true},
        {"città", "CITT?", true}, {"50%", "50%", true},    {"a_b", "a_b", true},    {"axb", "a_b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " Like " + c.pattern);
        EXPECT_EQ(likeMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match);
    }
}

}  // namespace
