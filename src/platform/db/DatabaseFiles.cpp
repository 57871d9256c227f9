#include "platform/db/DatabaseFiles.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileHold.h"
#include "platform/db/ReplacementFile.h"
#include "platform/db/SqlStatement.h"

#include <QFileInfo>

namespace kl {

namespace {

void requireFile(const QString& path) {
    if (!QFileInfo(path).isFile()) raiseDbError(dberr::FileNotFound, path);
}

}  // namespace

void compactDatabase(const QString& source, const QString& destination, const QString& password) {
    requireFile(source);
    if (QFileInfo::exists(destination)) raiseDbError(dberr::DatabaseExists);
    OpenOptions options;
    options.exclusive = true;
    options.password = password;
    auto core = db::DbCore::open(source, options);
    const db::FileHold destinationHold(destination);
    destinationHold.checkReplaceable();
    db::ReplacementFile temp(destination);
    db::SqlStatement vacuum(core->handle(), QStringLiteral("VACUUM INTO ?"));
    vacuum.bind(1, Variant(temp.path()));
    vacuum.run();
    vacuum = db::SqlStatement();
    core->close();
    temp.moveOver(destination);
}

void repairDatabase(const QString& path, const QString& password) {
    requireFile(path);
    OpenOptions options;
    options.exclusive = true;
    options.password = password;
    auto core = db::DbCore::open(path, options);
    const auto healthy = [&] {
        return db::queryScalar(core->handle(), QStringLiteral("PRAGMA integrity_check")).stringValue() ==
               QLatin1String("ok");
    };
    if (healthy()) return;
    db::execSql(core->handle(), QStringLiteral("REINDEX"));
    if (!healthy()) raiseDbError(dberr::CorruptDatabase, path);
}

void copyDatabase(const QString& source, const QString& destination) {
    requireFile(source);
    db::FileHold(destination).replaceWithCopyOf(source);
}

void setDatabaseAside(const QString& path, const QString& aside) {
    requireFile(path);
    db::FileHold(path).setAside(aside);
}

void restoreDatabase(const QString& backup, const QString& target) {
    requireFile(backup);
    db::FileHold(target).replaceWithCopyOf(backup);
}

QString setAsideAndRestore(const QString& backup, const QString& target, const QString& aside) {
    requireFile(backup);
    return db::FileHold(target).putBack(backup, aside);
}

void moveDatabase(const QString& source, const QString& destination) {
    if (!QFileInfo(source).isFile()) return;
    db::FileHold from(source);
    db::FileHold to(destination);
    from.moveOver(to);
}

}  // namespace kl
