#pragma once

#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportParameters.h"
#include "platform/report/ReportRows.h"

namespace kl {
class Printer;
}

namespace kl::report {

// Draws a report on the printer object, in the report's orientation: the
// page header at the top of every page and the page footer at its bottom,
// the report header, for each group its header, its rows (or inner groups)
// and its footer, then the report footer. A band that does not fit above the
// page footer goes to a new page. The rows must come in printing order
// (grouped). The job is left open: the caller ends or discards it.
// err::FieldNotFound, before anything is drawn, when the bands name a column
// the rows lack.
void renderReport(const ReportDefinition& definition, const ReportRows& rows, const ParameterValues& parameters,
                  Printer& printer);

}  // namespace kl::report
