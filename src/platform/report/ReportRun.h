#pragma once

#include "platform/report/ReportDataSource.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kl::report {

enum class Destination { Preview = 0, Printer = 1 };

// One run of a report.
struct ReportRequest {
    QString reportFile;        // the definition file
    QString selectionFormula;  // empty: every record
    Destination destination = Destination::Printer;
    QString dataFile;             // the database file the report reads
    QStringList parameterFields;  // "Name;Value;True" each; empty ones skipped
};

// Runs a report: reads its definition, its parameters and its selection,
// reads its rows through the program's open handle on the data file
// (OpenDataFiles.h) and prints them as one job on the program's printer, or
// shows them in the preview window (ReportPreview.h) laid out for that
// printer. Everything is checked before the first page is drawn; a failure
// while drawing throws the job away. Errors are AppError: the report
// engine's (ReportErrors.h) or the database's.
void runReport(const ReportRequest& request);

// Is told every request runReport(request) receives, before the run
// starts; tests record the runs with it. Returns the watcher it replaces
// (none: an empty function).
using ReportRunWatcher = std::function<void(const ReportRequest&)>;
ReportRunWatcher setReportRunWatcher(ReportRunWatcher watcher);

// The same with the rows read from the given source.
void runReport(const ReportRequest& request, ReportDataSource& source);

// The definition file of a report in the program folder:
// resources/reports/<name>.xml (letter case of the file name ignored).
QString reportDefinitionPath(const QString& programFolder, const QString& reportName);

}  // namespace kl::report
