#include "platform/report/ReportRun.h"

#include "platform/base/ProgramPath.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/Printer.h"
#include "platform/report/OpenDataFiles.h"
#include "platform/report/ReportDefinitionReader.h"
#include "platform/report/ReportParameters.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportQuery.h"
#include "platform/report/ReportRenderer.h"

#include <utility>

namespace kl::report {

namespace {

// Keeps the ended job instead of printing it, with the page geometry of the
// printer the preview stands for.
class CaptureDevice : public PrintDevice {
public:
    explicit CaptureDevice(const PrintDevice& model) : model_(model) {}
    QString name() const override { return model_.name(); }
    PageGeometry geometry(Orientation orientation) const override { return model_.geometry(orientation); }
    void printJob(const PrintJob& job) override { job_ = job; }

    const PrintJob& job() const { return job_; }

private:
    const PrintDevice& model_;
    PrintJob job_;
};

// The program's print device, shared with a printer object of the report's
// own: a report is a job of its own, apart from whatever the program's
// printer object is drawing. The device outlives the run.
std::shared_ptr<PrintDevice> programDevice() {
    return std::shared_ptr<PrintDevice>(&printer().device(), [](PrintDevice*) {});
}

void draw(const ReportDefinition& definition, const ReportRows& rows, const ParameterValues& parameters,
          Destination destination) {
    if (destination == Destination::Printer) {
        Printer reportPrinter(programDevice());
        renderReport(definition, rows, parameters, reportPrinter);
        reportPrinter.endDoc();
        return;
    }
    auto capture = std::make_shared<CaptureDevice>(printer().device());
    {
        Printer reportPrinter(capture);
        renderReport(definition, rows, parameters, reportPrinter);
        reportPrinter.endDoc();
    }
    reportPreview().show(capture->job(), definition.name);
}

}  // namespace

void runReport(const ReportRequest& request, ReportDataSource& source) {
    const ReportDefinition definition = readReportDefinition(request.reportFile);
    const ParameterValues parameters = parameterValues(definition, request.parameterFields);
    const SelectionCondition condition = translateSelectionFormula(request.selectionFormula, definition.formulaTables);
    const ReportRows rows = source.select(reportSelect(definition, condition), condition.values);
    draw(definition, rows, parameters, request.destination);
}

namespace {
// Finds the handle on the data file when the rows are read, after the
// definition, its parameters and the formula have been checked.
class DataFileSource : public ReportDataSource {
public:
    explicit DataFileSource(QString path) : path_(std::move(path)) {}
    ReportRows select(const QString& sql, const BoundValues& values) override {
        return DatabaseReportSource(openDatabaseOf(path_)).select(sql, values);
    }

private:
    QString path_;
};

ReportRunWatcher& runWatcher() {
    static ReportRunWatcher watcher;
    return watcher;
}

}  // namespace

ReportRunWatcher setReportRunWatcher(ReportRunWatcher watcher) {
    return std::exchange(runWatcher(), std::move(watcher));
}

void runReport(const ReportRequest& request) {
    if (runWatcher()) runWatcher()(request);
    DataFileSource source(request.dataFile);
    runReport(request, source);
}

QString reportDefinitionPath(const QString& programFolder, const QString& reportName) {
    return programpath::inFolder(programFolder,
                                 QStringLiteral("resources/reports/") + reportName + QStringLiteral(".xml"));
}

}  // namespace kl::report
