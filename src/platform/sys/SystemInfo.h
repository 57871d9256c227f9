#pragma once

#include <QString>

namespace kl {

// Descriptions of the workstation for the assistance request, in the
// program's text layout: every line begins with five spaces, lines are
// separated by CR LF, no line break after the last.

// Two lines: the system's name and version from the os-release file
// (PRETTY_NAME, else NAME; "?" when the file cannot be read), then
// "Versione: " and the kernel's release.
QString descrizioneSistemaOperativo(const QString& osRelease = QStringLiteral("/etc/os-release"));

// One line: "Browser predefinito: " and the desktop's default web browser
// (the BROWSER variable, else the handler of https pages in the user's
// mimeapps.list), or "Browser predefinito non trovato".
QString descrizioneBrowser();

// Four lines from the memory file: "Total RAM = " (MemTotal), "Available
// RAM = " (MemAvailable), "Total Virtual Memory = " (SwapTotal), "Available
// Virtual Memory = " (SwapFree), each followed by the value in MB, rounded
// half to even, and "MB" with no space between ("Total RAM = 8192MB"); a
// value the file does not give is 0.
QString descrizioneMemoria(const QString& meminfo = QStringLiteral("/proc/meminfo"));

}  // namespace kl
