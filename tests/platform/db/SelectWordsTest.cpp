#include "platform/db/SelectWords.h"

#include <QChar>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The patterns the scanner stands for, as the recordsets matched them.
const QRegularExpression kLead(QStringLiteral("^\\s*SELECT\\s"), QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kComplex(
    QStringLiteral("\\b(DISTINCT|DISTINCTROW|GROUP\\s+BY|UNION|INTERSECT|EXCEPT)\\b|\\bFROM\\s*\\(\\s*SELECT\\b"),
    QRegularExpression::CaseInsensitiveOption);

bool patternsRowPerTableRow(const QString& sql) {
    return kLead.match(sql).hasMatch() && !kComplex.match(sql).hasMatch();
}

qsizetype patternsAfterLead(const QString& sql) {
    const auto m = kLead.match(sql);
    return m.hasMatch() ? m.capturedEnd() : -1;
}

void expectSameAsPatterns(const QString& sql) {
    EXPECT_EQ(kl::db::rowPerTableRow(sql), patternsRowPerTableRow(sql)) << sql.toStdString();
    EXPECT_EQ(kl::db::afterLeadingSelect(sql), patternsAfterLead(sql)) << sql.toStdString();
}

}  // namespace

TEST(SelectWords, ReadsSelectsAsThePatternsDid) {
    const QStringList cases{
        "SELECT * FROM T",
        "  \t\r\n\v\fselect a FROM T",
        "SELECT",
        "SELECT\tx",
        "SELECTx FROM T",
        " (SELECT a FROM T)",
        "UPDATE T SET a = 1",
        "SELECT DISTINCT a FROM T",
        "SELECT DISTINCTROW a FROM T",
        "SELECT DISTINCTROWS a FROM T",
        "SELECT a AS DISTINCT_ FROM T",
        "SELECT a AS _DISTINCT FROM T",
        "SELECT a AS xDISTINCT FROM T",
        "SELECT a AS DISTINCT2 FROM T",
        "SELECT a FROM T GROUP BY a",
        "SELECT a FROM T GROUP\r\n\tBY a",
        "SELECT a FROM T GROUPBY a",
        "SELECT a FROM T GROUP BYE a",
        "SELECT a FROM T GROUP  (BY) a",
        "SELECT a FROM T UNION SELECT a FROM U",
        "SELECT a FROM T union all SELECT a FROM U",
        "SELECT a FROM T INTERSECT SELECT a FROM U",
        "SELECT a FROM T EXCEPT SELECT a FROM U",
        "SELECT a FROM T WHERE b = 'union'",
        "SELECT [union] FROM T",
        "SELECT a FROM (SELECT a FROM T)",
        "SELECT a FROM(SELECT a FROM T)",
        "SELECT a FROM ( \n SELECT a FROM T)",
        "SELECT a FROM (SELECTED)",
        "SELECT a FROM ((SELECT a FROM T))",
        "SELECT a FROM T INNER JOIN (SELECT a FROM U) AS V ON T.a = V.a",
        "SELECT a FROMAGE (SELECT 1)",
        "SELECT a, xFROM (SELECT 1)",
        "SELECT a FROM T WHERE a IN (SELECT a FROM U)",
        "SELECT TOP 5 a FROM T ORDER BY a",
        "SELECT à FROM T GROUP BY à",
        "SELECT a FROM T GROUPé BY a",
        "SELECT a FROMé (SELECT 1)",
        "SELECT éDISTINCT a FROM T",
        "SELECT DISTINCTé a FROM T",
        "SELECT a FROM T\u00a0GROUP BY a",
        "SELECT a FROM T GROUP\u00a0BY a",
        "SELECT\u00a0a FROM T",
        "\u00a0SELECT a FROM T",
        "SELECT a FROM T GROUP\u0085BY a",
        "SELECT a FROM T GROUP\u2028BY a",
        "",
        " ",
    };
    for (const QString& sql : cases) expectSameAsPatterns(sql);
}

// Letter case is ignored as the patterns ignored it, for every character
// that case-folds to or from an ASCII letter (the long s, the Kelvin sign,
// the dotted and dotless i...), wherever it stands in a word.
TEST(SelectWords, IgnoresLetterCaseAsThePatternsDid) {
    QString alike;
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        const QChar ch{char16_t(c)};
        if (ch.isSurrogate()) continue;
        const auto ascii = [](QChar x) { return x.unicode() < 0x80 && x.isLetter(); };
        if (ascii(ch.toCaseFolded()) || ascii(ch.toUpper()) || ascii(ch.toLower())) alike += ch;
    }
    ASSERT_FALSE(alike.isEmpty());
    const QStringList templates{
        "SELECT a FROM T GROUP BY a",         "SELECT DISTINCT a FROM T",
        "SELECT DISTINCTROW a FROM T",        "SELECT a FROM T UNION SELECT 1",
        "SELECT a FROM T INTERSECT SELECT 1", "SELECT a FROM T EXCEPT SELECT 1",
        "SELECT a FROM (SELECT a FROM T)",    "select a from t",
    };
    for (const QString& sql : templates) {
        for (qsizetype at = 0; at < sql.size(); ++at) {
            if (!sql[at].isLetter()) continue;
            for (const QChar c : alike) {
                QString changed = sql;
                changed[at] = c;
                expectSameAsPatterns(changed);
            }
            QString other = sql;
            other[at] = sql[at].isUpper() ? sql[at].toLower() : sql[at].toUpper();
            expectSameAsPatterns(other);
        }
    }
}
