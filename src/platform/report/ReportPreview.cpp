#include "platform/report/ReportPreview.h"

#include "platform/base/AppError.h"

namespace kl::report {

namespace {

ReportPreview*& installed() {
    static ReportPreview* preview = nullptr;
    return preview;
}

}  // namespace

ReportPreview& reportPreview() {
    if (!installed())
        throw AppError(err::InvalidProcedureCall, QStringLiteral("Nessuna anteprima di stampa installata"),
                       QStringLiteral("kl::report::reportPreview"));
    return *installed();
}

ReportPreview* setReportPreview(ReportPreview* preview) {
    ReportPreview* previous = installed();
    installed() = preview;
    return previous;
}

}  // namespace kl::report
