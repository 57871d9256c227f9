#include "platform/sys/DesktopOpen.h"

#include "platform/sys/LocalPath.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

#include <utility>

namespace kl {

namespace {

DesktopLauncher& launcherInUse() {
    static DesktopLauncher launcher;
    return launcher;
}

}  // namespace

bool openWithDesktop(const QString& fileOrUrl) {
    // A scheme has two letters at least: "C:\..." is a file on a drive.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
    const QUrl url = scheme.match(fileOrUrl).hasMatch() ? QUrl(fileOrUrl) : QUrl::fromLocalFile(localPath(fileOrUrl));
    const DesktopLauncher& launcher = launcherInUse();
    return launcher ? launcher(url) : QDesktopServices::openUrl(url);
}

DesktopLauncher setDesktopLauncher(DesktopLauncher launcher) {
    return std::exchange(launcherInUse(), std::move(launcher));
}

}  // namespace kl
