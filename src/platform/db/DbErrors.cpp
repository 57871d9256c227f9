#include "platform/db/DbErrors.h"

#include "platform/base/ErrorTexts.h"

namespace kl {

QString dbErrorDescription(int number, const QString& arg) {
    QString text = errorTextPattern(number);
    if (text.isEmpty()) return standardErrorDescription(number);
    if (text.contains("%1")) text = text.arg(arg);
    return text.trimmed();
}

void raiseDbError(int number, const QString& arg) {
    throw AppError(number, dbErrorDescription(number, arg), QStringLiteral("database"));
}

}  // namespace kl
