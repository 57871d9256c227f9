#pragma once

#include "platform/base/AppError.h"

#include <QLoggingCategory>
#include <QString>

// The maintainers' log of the errors the program reports: "kl.errors".
Q_DECLARE_LOGGING_CATEGORY(lcErrors)

namespace kl {

// Writes an error the program reported to the maintainers' log: a warning
// of the "kl.errors" logging category and an entry appended to the log file
// (errorLogPath()). The entry holds the time, `context` (the procedure that
// reported it, may be empty), "number - description", the source and the
// error's detail, with passwords blanked (Secrets.h). What the user sees is
// not changed. A log that cannot be written is left out silently: logging
// never raises an error of its own.
void logError(const AppError& error, const QString& context = QString());

// The log file: by default "KL5500.log" in the user's data folder
// (QStandardPaths::AppLocalDataLocation). An empty path restores the
// default; tests point it into a temporary folder.
QString errorLogPath();
void setErrorLogPath(const QString& path);

// Rotation: before an entry would take the file past `maxBytes`, the file
// becomes "<name>.1" (the older ones "<name>.2" ... up to `keep`, the oldest
// dropped). By default 1 MB and 3 old files.
void setErrorLogRotation(qint64 maxBytes, int keep);

}  // namespace kl
