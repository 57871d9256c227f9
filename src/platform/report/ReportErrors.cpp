#include "platform/report/ReportErrors.h"

namespace kl::report {

namespace {
QString headline(int number) {
    switch (number) {
    case err::ReportFileNotFound: return QStringLiteral("Report file not found");
    case err::InvalidDefinition: return QStringLiteral("Unable to load report");
    case err::FormulaError: return QStringLiteral("Error in formula");
    case err::DataFileNotOpen: return QStringLiteral("Data file not open");
    case err::FieldNotFound: return QStringLiteral("Field not found");
    case err::InvalidParameter: return QStringLiteral("Invalid parameter field");
    default: return QStringLiteral("Report error");
    }
}
}  // namespace

void raiseReportError(int number, const QString& detail) {
    throw AppError(number,
                   detail.isEmpty() ? headline(number) + u'.' : headline(number) + QStringLiteral(": ") + detail,
                   QStringLiteral("report"));
}

}  // namespace kl::report
