#pragma once

#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportParameters.h"
#include "platform/report/ReportRows.h"

#include <QString>

namespace kl::report {

// What an item is printed against: the current row (-1: none), the rows
// its sums and counts run over ([from, to)), the page number and the
// parameter values.
struct ItemContext {
    const ReportRows& rows;
    const ParameterValues& parameters;
    int row = -1;
    int from = 0;
    int to = 0;
    int page = 1;
};

// The text an item prints in that context; Null values print nothing.
QString itemText(const ReportItem& item, const ItemContext& context);

// Whether two values belong to the same group: both Null, or equal (texts
// ignoring letter case, as the data source orders them).
bool sameGroupValue(const Variant& a, const Variant& b);

}  // namespace kl::report
