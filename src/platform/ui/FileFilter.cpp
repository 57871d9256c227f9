#include "platform/ui/FileFilter.h"

#include <QStringList>

namespace kl {

namespace {

// "Testo (*.txt)" -> "Testo" when the parentheses hold `patterns`.
QString withoutOwnPatterns(const QString& description, const QString& patterns) {
    const QString tail = QStringLiteral(" (%1)").arg(patterns);
    if (description.endsWith(tail)) return description.chopped(tail.size());
    QString semicolons = patterns;
    semicolons.replace(' ', ';');
    const QString altTail = QStringLiteral(" (%1)").arg(semicolons);
    if (description.endsWith(altTail)) return description.chopped(altTail.size());
    return description;
}

}  // namespace

QString qtFileFilter(const QString& originalFilter) {
    const QStringList parts = originalFilter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ').trimmed();
        const QString description = withoutOwnPatterns(parts[i].trimmed(), patterns);
        filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace kl
