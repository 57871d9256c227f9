#include "schema/upgrade/SafetyCopy.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kl::upgrade {

QString safetyCopyPath() { return QFileInfo(g_dbKL5500->name()).dir().filePath(QStringLiteral("KL5500.bak")); }

void takeSafetyCopy() {
    const QString path = g_dbKL5500->name();
    const OpenOptions options = g_dbKL5500->options();
    const QString copy = safetyCopyPath();
    g_dbKL5500->close();
    copyDatabase(path, copy);
    g_dbKL5500 = Database::open(path, options);
}

void restoreSafetyCopy() {
    const QString path = g_dbKL5500->name();
    const QString copy = safetyCopyPath();
    g_dbKL5500->close();
    restoreDatabase(copy, path);
    if (!QFile::remove(copy)) raiseError(err::PermissionDenied);
}

}  // namespace kl::upgrade
