// How the translator quotes names and texts for SQLite, and which plain
// words it never takes as a name.

#include "platform/jetsql/JetSql.h"
#include "platform/jetsql/TokenCursor.h"

#include <gtest/gtest.h>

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

}  // namespace
