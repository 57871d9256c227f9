#include "platform/sys/DesktopOpen.h"

#include "platform/sys/LocalPath.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace kl {

bool openWithDesktop(const QString& fileOrUrl) {
    // A scheme has two letters at least: "C:\..." is a file on a drive.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
    const QUrl url = scheme.match(fileOrUrl).hasMatch() ? QUrl(fileOrUrl) : QUrl::fromLocalFile(localPath(fileOrUrl));
    return QDesktopServices::openUrl(url);
}

}  // namespace kl
