#pragma once

#include "platform/base/AppError.h"

#include <QString>

namespace kl::report {

// Error numbers of the report engine. The messages of the print procedures
// show the number and the description; the details name what failed.
namespace err {
constexpr int ReportFileNotFound = 20507;  // the definition file does not exist
constexpr int InvalidDefinition = 20525;   // the definition file cannot be read
constexpr int FormulaError = 20515;        // the selection formula cannot be translated
constexpr int DataFileNotOpen = 20532;     // no open handle on the data file
constexpr int FieldNotFound = 20536;       // the definition names a column the data lacks
constexpr int InvalidParameter = 20553;    // a parameter field the report does not have
}  // namespace err

[[noreturn]] void raiseReportError(int number, const QString& detail);

}  // namespace kl::report
