#pragma once

#include <QString>

#include <functional>

class QUrl;

namespace kl {

// Opens a file with the desktop's program for its type, or a page ("http://",
// "https://", "mailto:" ...) in the desktop's browser or mail program.
// Returns false when the desktop could not open it (no browser found, for
// one): the caller tells the user where the file or page is. Tests catch the
// opening with QDesktopServices::setUrlHandler for the scheme ("file",
// "http"), or put a launcher of their own in the desktop's place.
bool openWithDesktop(const QString& fileOrUrl);

// What opens a file or page on the desktop: true when it was opened.
using DesktopLauncher = std::function<bool(const QUrl& url)>;

// Puts `launcher` in the desktop's place for openWithDesktop; an empty one
// gives the desktop back. Returns the launcher it replaced (empty: the
// desktop).
DesktopLauncher setDesktopLauncher(DesktopLauncher launcher);

}  // namespace kl
