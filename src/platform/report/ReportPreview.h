#pragma once

#include "platform/print/PrintJob.h"

#include <QString>

namespace kl::report {

// Shows a drawn report in a preview window, from which the user may print
// it; returns when the window is closed. The program uses a print preview
// dialog; tests install their own.
class ReportPreview {
public:
    virtual ~ReportPreview() = default;
    virtual void show(const PrintJob& job, const QString& title) = 0;
};

// The preview in use (the dialog unless another was installed).
ReportPreview& reportPreview();
// Installs a preview (not owned); nullptr restores the dialog. Returns the
// one installed before, nullptr when that was the dialog.
ReportPreview* setReportPreview(ReportPreview* preview);

}  // namespace kl::report
