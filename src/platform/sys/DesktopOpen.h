#pragma once

#include <QString>

namespace kl {

// Opens a file with the desktop's program for its type, or a page ("http://",
// "https://", "mailto:" ...) in the desktop's browser or mail program.
// Returns false when the desktop could not open it. Tests catch the opening
// with QDesktopServices::setUrlHandler for the scheme ("file", "http").
bool openWithDesktop(const QString& fileOrUrl);

}  // namespace kl
