// The engine's text comparison and LIKE, as the collation and jet_like use them.

#include "platform/jetsql/JetSql.h"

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
