#pragma once

#include "platform/base/Variant.h"
#include "platform/sys/FileMove.h"

#include <QString>

// Starts a program from a command line and returns only when it has ended,
// the user interface processing its events meanwhile. The window style is
// used when it is a number (converted to a 16-bit integer), otherwise a
// normal window with the focus; Linux programs choose their own windows.
//
// The callers open a text file in the system's text editor and carry on once
// it is closed ("notepad " followed by the file's path): that command shows
// the file in the program's own modal text viewer instead, titled with the
// file's name.
//
// Returns 0 however the program ended. A program that cannot be started
// raises AppError 53; a text file that cannot be read raises its error.
long ShellAttendi(const QString& comando, const kl::Variant& stileFinestra = kl::Variant());

// Moves a file to a full destination path (folder and name; "\" or "/" as
// separators), creating the destination's folder (one level) and replacing
// an existing destination. Names in the program folder match ignoring letter
// case. A missing source does nothing; failures raise AppError and leave the
// source in place.
// With kl::FolderSync::ByCaller the destination's folder is left for the
// caller to sync once after its last move there.
void SpostaFile(const QString& origine, const QString& destinazione, kl::FolderSync sync = kl::FolderSync::Now);
