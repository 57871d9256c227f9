#include "platform/report/ReportErrors.h"

#include "platform/base/ErrorTexts.h"

namespace kl::report {

namespace {
// The engine's description of the number, from the platform's one table of
// error texts.
QString headline(int number) {
    const QString text = errorTextPattern(number);
    return text.isEmpty() ? QStringLiteral("Errore del report") : text;
}
}  // namespace

void raiseReportError(int number, const QString& detail) {
    throw AppError(number,
                   detail.isEmpty() ? headline(number) + u'.' : headline(number) + QStringLiteral(": ") + detail,
                   QStringLiteral("report"));
}

}  // namespace kl::report
