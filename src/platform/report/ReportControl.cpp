#include "platform/report/ReportControl.h"

#include "platform/base/AppError.h"
#include "platform/report/ReportRun.h"

namespace kl {

namespace {

QString at(const QStringList& list, int index) {
    if (index < 0) raiseError(err::SubscriptOutOfRange, QStringLiteral("ReportControl"));
    return index < list.size() ? list[index] : QString();
}

void put(QStringList& list, int index, const QString& value) {
    if (index < 0) raiseError(err::SubscriptOutOfRange, QStringLiteral("ReportControl"));
    while (list.size() <= index) list << QString();
    list[index] = value;
}

}  // namespace

QString ReportControl::dataFiles(int index) const { return at(dataFiles_, index); }
void ReportControl::setDataFiles(int index, const QString& path) { put(dataFiles_, index, path); }

QString ReportControl::parameterFields(int index) const { return at(parameterFields_, index); }
void ReportControl::setParameterFields(int index, const QString& field) { put(parameterFields_, index, field); }

void ReportControl::setAction(int action) {
    action_ = action;
    if (action != 1) return;
    report::ReportRequest request;
    request.reportFile = reportFileName_;
    request.selectionFormula = selectionFormula_;
    request.destination = destination_ == 0 ? report::Destination::Preview : report::Destination::Printer;
    request.dataFile = dataFiles(0);
    request.parameterFields = parameterFields_;
    report::runReport(request);
}

}  // namespace kl
