#pragma once

#include "platform/report/ReportPreview.h"

namespace kl::report {

// The program's report preview: Qt's print preview dialog on the default
// printer, modal, in the orientation of the report's first page; an empty
// report shows nothing.
class ReportPreviewDialog : public ReportPreview {
public:
    void show(const PrintJob& job, const QString& title) override;
};

}  // namespace kl::report
