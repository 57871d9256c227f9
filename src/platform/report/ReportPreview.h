#pragma once

#include "platform/print/PrintJob.h"

#include <QString>

namespace kl::report {

// Shows a drawn report in a preview window, from which the user may print
// it; returns when the window is closed. The program installs the print
// preview dialog (platform/report/widgets/ReportPreviewDialog.h) at its
// start; tests install their own.
class ReportPreview {
public:
    virtual ~ReportPreview() = default;
    virtual void show(const PrintJob& job, const QString& title) = 0;
};

// The preview in use; AppError 5 when none is installed.
ReportPreview& reportPreview();
// Installs a preview (not owned); nullptr leaves none. Returns the one
// installed before.
ReportPreview* setReportPreview(ReportPreview* preview);

}  // namespace kl::report
