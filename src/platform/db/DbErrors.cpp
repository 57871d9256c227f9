#include "platform/db/DbErrors.h"

#include "platform/base/ErrorTexts.h"

#include <cerrno>
#include <cstring>

namespace kl {

QString dbErrorDescription(int number, const QString& arg) {
    QString text = errorTextPattern(number);
    if (text.isEmpty()) return standardErrorDescription(number);
    if (text.contains("%1")) text = text.arg(arg);
    return text.trimmed();
}

void raiseDbError(int number, const QString& arg) {
    throw AppError(number, dbErrorDescription(number, arg), QStringLiteral("database"));
}

void raiseFileError(int systemError, const QString& path) {
    int number = dberr::DiskError;
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: number = dberr::DiskFull; break;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
    case EISDIR: number = dberr::CannotOpenFile; break;
    default: break;
    }
    AppError error(number, dbErrorDescription(number, path), QStringLiteral("database"));
    error.addDetail(QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(systemError))));
    throw error;
}

}  // namespace kl
