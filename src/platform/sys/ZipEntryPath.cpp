#include "platform/sys/ZipEntryPath.h"

#include "platform/sys/LocalPath.h"

#include <QStringList>

namespace kl {

QString safeEntryPath(const QString& entryName) {
    const QString path = localPath(entryName);
    if (path.startsWith('/')) return {};
    if (path.size() >= 2 && path.at(1) == ':')  // a drive: "C:..."
        return {};
    QStringList kept;
    for (const QString& part : path.split('/', Qt::SkipEmptyParts)) {
        if (part == "..") return {};
        if (part != ".") kept.append(part);
    }
    QString result = kept.join('/');
    if (!result.isEmpty() && path.endsWith('/')) result += '/';  // a folder entry stays one
    return result;
}

}  // namespace kl
