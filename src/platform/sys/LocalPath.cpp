#include "platform/sys/LocalPath.h"

namespace kl {

QString localPath(const QString& path) {
    QString local = path;
    local.replace('\\', '/');
    return local;
}

QString folderPart(const QString& path) {
    const QString local = localPath(path);
    const qsizetype slash = local.lastIndexOf('/');
    if (slash < 0) return {};
    return slash == 0 ? QStringLiteral("/") : local.left(slash);
}

QString joinPath(const QString& folder, const QString& name) {
    QString joined = localPath(folder);
    if (joined.isEmpty()) return localPath(name);
    if (!joined.endsWith('/')) joined += '/';
    QString tail = localPath(name);
    while (tail.startsWith('/')) tail.remove(0, 1);
    return joined + tail;
}

}  // namespace kl
