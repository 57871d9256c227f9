#pragma once

#include <QString>
#include <QStringList>

namespace kl {

// The report print control of a print window: the properties a window sets
// before a run, and the action that runs the report. Setting the action to
// 1 runs the report now (report/ReportRun.h) and returns when it has been
// printed or its preview closed; its errors are thrown as AppError.
//
//   control.setDestination(1);
//   control.setSelectionFormula("{QryRiepilogo.IdAttivita} = 12");
//   control.setReportFileName(kl::report::reportDefinitionPath(g_PathApp, "StampaSez5C"));
//   control.setDataFiles(0, g_PathMdbVX7310);
//   control.setAction(1);
class ReportControl {
public:
    // 0 the preview window, 1 the printer.
    int destination() const { return destination_; }
    void setDestination(int destination) { destination_ = destination; }

    QString selectionFormula() const { return selectionFormula_; }
    void setSelectionFormula(const QString& formula) { selectionFormula_ = formula; }

    QString reportFileName() const { return reportFileName_; }
    void setReportFileName(const QString& path) { reportFileName_ = path; }

    // The data files by index; the report reads data file 0.
    QString dataFiles(int index) const;
    void setDataFiles(int index, const QString& path);

    // Parameter fields by index, each "Name;Value;True"; an empty one passes
    // nothing.
    QString parameterFields(int index) const;
    void setParameterFields(int index, const QString& field);
    const QStringList& parameterFieldList() const { return parameterFields_; }

    int action() const { return action_; }
    void setAction(int action);

private:
    int destination_ = 0;
    QString selectionFormula_;
    QString reportFileName_;
    QStringList dataFiles_;
    QStringList parameterFields_;
    int action_ = 0;
};

}  // namespace kl
