// How the translator quotes names and texts for SQLite, and which plain
// words it never takes as a name.

#include "platform/jetsql/FunctionTable.h"
#include "platform/jetsql/JetSql.h"
#include "platform/jetsql/Lexer.h"
#include "platform/jetsql/TokenCursor.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(JetQuoting, TheQuoteInsideIsDoubled) {
    struct Case {
        const char16_t* text;
        char16_t quote;
        const char16_t* quoted;
    };
    const Case cases[] = {
        {u"Corsi", u'"', u"\"Corsi\""},   {u"a\"b", u'"', u"\"a\"\"b\""},
        {u"\"\"", u'"', u"\"\"\"\"\"\""}, {u"", u'"', u"\"\""},
        {u"it's", u'\'', u"'it''s'"},     {u"it\"s", u'\'', u"'it\"s'"},
        {u"Perché", u'\'', u"'Perché'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(kl::jet::enclosedIn(QString::fromUtf16(c.text), QChar(c.quote)), QString::fromUtf16(c.quoted));
    }
    EXPECT_EQ(kl::jet::quoteIdentifier(QStringLiteral("Ore \"extra\"")), QStringLiteral("\"Ore \"\"extra\"\"\""));
}

TEST(JetQuoting, ReservedWordsInAnyLetterCase) {
    for (const char* word :
         {"SELECT", "select", "Select", "distinctrow", "DistinctRow", "PARAMETERS", "by", "Is", "drop", "Transform"})
        EXPECT_TRUE(kl::jet::isReservedWord(QString::fromLatin1(word))) << word;
    for (const char* word : {"", "Corsi", "SELECTED", "Selec", "DISTINCTROWS", "IdAttivita", "B", "Nome_1"})
        EXPECT_FALSE(kl::jet::isReservedWord(QString::fromLatin1(word))) << word;
    // Letters beyond plain ASCII count by their upper case, as before.
    EXPECT_TRUE(kl::jet::isReservedWord(QString::fromUtf8("\xC4\xB1n")));  // dotless i, "IN"
    EXPECT_FALSE(kl::jet::isReservedWord(QString::fromUtf8("Citt\xC3\xA0")));
}

// A token is a symbol or a keyword as the texts compared whole say, for
// every symbol, for keywords in any letter case, for letters beyond ASCII
// that fold to ASCII ones, and for names that only begin like a keyword.
TEST(JetTokens, AreSymbolsAndKeywordsAsTheirWholeTextsSay) {
    const QList<kl::jet::Token> tokens =
        kl::jet::tokenize(QString::fromUtf8("SELECT select Sel Selected In IN \xC4\xB0n \xC4\xB1N \xE2\x84\xAA"
                                            "ey [Select] 'In' ( ) , . ; ! = <> < > <= >= "
                                            "=< => + - * / \\ ^ & ? a<>b"));
    const char* symbols[] = {"(", ")", ",", ".", ";",  "!", "=", "<>", "<", ">",   "<=", ">=",
                             "+", "-", "*", "/", "\\", "^", "&", "?",  "",  "<>=", "=<", "a"};
    const char* keywords[] = {"SELECT", "IN", "KEY", "SEL", "SELECTED", "ON", ""};
    int symbolsMet = 0, keywordsMet = 0;
    for (const kl::jet::Token& t : tokens) {
        SCOPED_TRACE(t.text.toStdString());
        for (const char* s : symbols) {
            const bool expected = t.type == kl::jet::Token::Type::Symbol && t.text == QLatin1String(s);
            EXPECT_EQ(t.isSymbol(s), expected) << s;
            symbolsMet += expected;
        }
        for (const char* kw : keywords) {
            const bool expected = t.type == kl::jet::Token::Type::Identifier &&
                                  t.text.size() == qsizetype(std::strlen(kw)) &&
                                  t.text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0;
            EXPECT_EQ(t.isKeyword(kw), expected) << kw;
            keywordsMet += expected;
        }
    }
    EXPECT_GE(symbolsMet, 20);
    EXPECT_GE(keywordsMet, 5);
}

// A function is found by its name in any letter case, with or without a
// closing '$'; names with letters beyond ASCII or longer than any
// function's find nothing.
TEST(JetFunctions, AreFoundByTheirNameInAnyLetterCase) {
    struct Case {
        const char16_t* name;
        const char* found;  // the function's own name, or null
    };
    const Case cases[] = {
        {u"Left", "left"},
        {u"LEFT$", "left"},
        {u"left$", "left"},
        {u"lEfT", "left"},
        {u"Format$", "format"},
        {u"FORMAT", "format"},
        {u"Nz", "nz"},
        {u"IIF", "iif"},
        {u"DateSerial", "dateserial"},
        {u"UCASE$", "ucase"},
        {u"Left$$", nullptr},
        {u"$", nullptr},
        {u"", nullptr},
        {u"Lef", nullptr},
        {u"Left_", nullptr},
        {u"L\u00E9ft", nullptr},
        {u"LeftLeftLeftLeftLeftLeftLeftLeftLeft", nullptr},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        const kl::jet::FunctionInfo* f = kl::jet::findFunction(name);
        ASSERT_EQ(f != nullptr, c.found != nullptr);
        if (f) {
            EXPECT_STREQ(f->name, c.found);
        }
    }
}

}  // namespace
