#include "platform/report/OpenDataFiles.h"

#include "platform/base/ProgramPath.h"
#include "platform/db/Database.h"
#include "platform/report/ReportErrors.h"

#include <QDir>
#include <QFileInfo>

namespace kl::report {

namespace {

OpenDatabases& provider() {
    static OpenDatabases current;
    return current;
}

QString fileKey(const QString& path) {
    const QString resolved = programpath::resolve(path);
    const QFileInfo info(resolved);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

OpenDatabases setOpenDatabases(OpenDatabases replacement) {
    OpenDatabases previous = std::move(provider());
    provider() = std::move(replacement);
    return previous;
}

std::shared_ptr<Database> openDatabaseOf(const QString& path) {
    if (provider()) {
        const QString wanted = fileKey(path);
        for (const std::shared_ptr<Database>& db : provider()())
            if (db && db->isOpen() && fileKey(db->name()) == wanted) return db;
    }
    raiseReportError(err::DataFileNotOpen, path);
}

}  // namespace kl::report
