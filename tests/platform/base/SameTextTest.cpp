#include "platform/base/SameText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QByteArray>
#include <QString>
#include <QStringList>

// Texts are alike as Qt's comparison ignoring letter case finds them: ASCII
// letters and the signs between the letter ranges, letters beyond ASCII that
// fold to ASCII ones, characters outside the basic plane and lone halves of
// them, in texts of the same and of other lengths, wherever the difference
// stands.
TEST(SameText, IsWhatTheComparisonIgnoringCaseFinds) {
    const QStringList atoms = {
        QStringLiteral("a"),          QStringLiteral("A"),      QStringLiteral("z"),      QStringLiteral("Z"),
        QStringLiteral("@"),          QStringLiteral("`"),      QStringLiteral("["),      QStringLiteral("{"),
        QStringLiteral("_"),          QStringLiteral("1"),      QStringLiteral("k"),      QStringLiteral("K"),
        QStringLiteral("\u212A"),     QStringLiteral("s"),      QStringLiteral("\u017F"), QStringLiteral("i"),
        QStringLiteral("I"),          QStringLiteral("\u0130"), QStringLiteral("\u0131"), QStringLiteral("\u00E0"),
        QStringLiteral("\u00C0"),     QStringLiteral("\u00DF"), QStringLiteral("\u1E9E"), QStringLiteral("\U00010400"),
        QStringLiteral("\U00010428"), QString(QChar(0xD801)),   QString(QChar(0xDC00)),   QString(QChar(0)),
        QStringLiteral("\u007F"),     QStringLiteral("\u0080"),
    };
    QStringList texts{QString()};
    for (const QString& x : atoms) {
        texts << x;
        for (const QString& y : atoms) texts << x + y;
    }
    texts << QStringLiteral("IdAttivita") << QStringLiteral("IDATTIVITA") << QStringLiteral("idattivit\u00E0")
          << QStringLiteral("IDATTIVIT\u00C0") << QStringLiteral("\u212Aelvin") << QStringLiteral("kELVIN")
          << QStringLiteral("Corsi") << QStringLiteral("CORSI_") << QStringLiteral("Corsi_Spese_Approvate");
    int alike = 0;
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            const bool expected = QStringView(a).compare(QStringView(b), Qt::CaseInsensitive) == 0;
            ASSERT_EQ(kl::sameTextIgnoringCase(a, b), expected) << a.toStdString() << " / " << b.toStdString();
            // The same against a Latin-1 text, where b can be one.
            if (std::all_of(b.begin(), b.end(), [](QChar c) { return c.unicode() < 0x100; })) {
                const QByteArray latin1 = b.toLatin1();
                ASSERT_EQ(kl::sameTextIgnoringCase(a, QLatin1StringView(latin1)), expected)
                    << a.toStdString() << " / Latin-1 " << b.toStdString();
            }
            alike += expected && a != b;
        }
    }
    // Some differently written texts are alike, so both answers were met.
    EXPECT_GT(alike, 0);
}
