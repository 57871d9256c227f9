#pragma once

#include "platform/report/ReportDefinition.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kl::report {

// The values of a report's parameters for one run, keyed by the parameter's
// name in lower case: every declared parameter, with the value a parameter
// field gives it or else its default.
using ParameterValues = QHash<QString, QString>;

// Reads the print control's parameter fields, each written as the name, ";",
// the value and ";True" (the last part, also ";False", may be left out);
// empty fields are skipped. A field without a name, or naming a parameter
// the report does not declare, is err::InvalidParameter.
ParameterValues parameterValues(const ReportDefinition& definition, const QStringList& fields);

}  // namespace kl::report
