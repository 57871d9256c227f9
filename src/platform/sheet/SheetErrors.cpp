#include "platform/sheet/SheetErrors.h"

#include "platform/base/AppError.h"

#include <QFileInfo>

namespace kl::sheet {

void raiseUnreadable(const QString& path, const QString& why) {
    raiseWorkbookError(QStringLiteral("The workbook '%1' cannot be read: %2").arg(QFileInfo(path).fileName(), why));
}

void raiseWorkbookError(const QString& description) {
    throw AppError(kWorkbookError, description, QStringLiteral("Workbook"));
}

}  // namespace kl::sheet
