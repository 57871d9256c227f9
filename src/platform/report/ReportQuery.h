#pragma once

#include "platform/report/ReportDefinition.h"
#include "platform/report/SelectionFormula.h"

#include <QString>

namespace kl::report {

// The select, in the database's SQL dialect, that reads a report's rows:
// every column of its data source, restricted by the selection condition,
// ordered by the group columns (outermost first) and then the sort columns.
// The condition's values are declared as parameters of the statement.
QString reportSelect(const ReportDefinition& definition, const SelectionCondition& condition);

}  // namespace kl::report
