#include "platform/ini/IniFile.h"

#include "platform/base/ProgramPath.h"
#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"
#include "platform/ini/IniLines.h"

#include <QFile>
#include <optional>

namespace kl {

namespace {

// The file's lines; an absent file has none; nothing when it exists but
// cannot be read.
std::optional<QStringList> readLines(const QString& path) {
    QFile file(path);
    if (!file.exists()) return QStringList();
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return textfile::splitLines(windows1252::decode(file.readAll()));
}

// Written whole to a temporary file beside it that then takes the file's
// place (keeping its permissions), so a failed write or a killed program
// leaves the old file as it was, never a cut-off one. A folder where no
// temporary file can be made fails the write rather than writing in place.
FileWrite writeLines(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return writeWholeFile(path, windows1252::encode(text));
}

QString entryLine(const QString& key, const QString& value) { return key + '=' + value; }

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

QString IniFile::read(const QString& section, const QString& key, const QString& defaultValue, int bufferSize) const {
    const qsizetype room = bufferSize > 0 ? bufferSize - 1 : 0;
    const auto lines = readLines(programpath::resolve(path_));
    if (lines) {
        if (const auto span = ini::findSection(*lines, section)) {
            const qsizetype at = ini::findEntry(*lines, *span, key);
            if (at >= 0) {
                const ini::Entry entry = *ini::entryOf((*lines)[at]);
                if (entry.hasValue) return ini::unquoted(entry.value).left(room);
            }
        }
    }
    return ini::defaultValue(defaultValue).left(room);
}

int IniFile::write(const QString& section, const QString& key, const QString& value) {
    const QString path = programpath::resolve(path_);
    lastWrite_ = FileWrite();
    auto lines = readLines(path);
    if (!lines) {
        lastWrite_ = {DurableFile::Failure::Open, 0, false, QStringLiteral("il file non può essere letto")};
        return 0;
    }

    if (const auto span = ini::findSection(*lines, section)) {
        const qsizetype at = ini::findEntry(*lines, *span, key);
        if (at >= 0)
            (*lines)[at] = entryLine(ini::entryOf((*lines)[at])->key, value);
        else
            lines->insert(ini::insertionPoint(*lines, *span), entryLine(key, value));
    } else {
        lines->append(QStringLiteral("[%1]").arg(section));
        lines->append(entryLine(key, value));
    }
    lastWrite_ = writeLines(path, *lines);
    return lastWrite_ ? 1 : 0;
}

}  // namespace kl
