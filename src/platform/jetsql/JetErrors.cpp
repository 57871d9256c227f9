#include "platform/jetsql/JetErrors.h"

#include "platform/jetsql/JetSql.h"

#include "platform/base/ErrorTexts.h"

#include <QRegularExpression>

namespace kl::jet {

int errorNumber(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::StringSyntax:
    case ErrorKind::DateSyntax: return 3075;
    default: return int(kind);
    }
}

namespace {

// The kind's text from the platform's table; the string and date variants of
// 3075 have keys of their own there.
QString describe(ErrorKind kind, const QString& fragment) {
    QString text = errorTextPattern(int(kind));
    if (text.isEmpty()) return QStringLiteral("Errore di sintassi.");
    return text.contains(QLatin1String("%1")) ? text.arg(fragment) : text;
}

const QString kPrefix = QStringLiteral("kl-error ");

}  // namespace

void throwSyntax(ErrorKind kind, const QString& fragment) {
    throw AppError(errorNumber(kind), describe(kind, fragment.trimmed()), QStringLiteral("jetsql"));
}

QString encodeFunctionError(const AppError& e) {
    return kPrefix + QString::number(e.number()) + u':' + e.description();
}

std::optional<AppError> functionError(const QString& sqliteMessage) {
    static const QRegularExpression re(QStringLiteral("kl-error (-?\\d+):(.*)"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(sqliteMessage);
    if (!m.hasMatch()) return std::nullopt;
    return AppError(m.captured(1).toInt(), m.captured(2), QStringLiteral("jetsql"));
}

}  // namespace kl::jet
