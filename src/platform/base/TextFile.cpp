#include "platform/base/TextFile.h"

#include "platform/base/AppError.h"
#include "platform/base/Windows1252.h"

#include <QDir>
#include <QFileInfo>

namespace kl {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kSource = QStringLiteral("TextFile");

// Why a file could not be opened, as the original's error numbers say it.
[[noreturn]] void raiseOpenError(const QString& path, bool forReading) {
    const QFileInfo info(path);
    if (!info.dir().exists()) raiseError(err::PathNotFound, kSource);
    if (forReading && !info.exists()) raiseError(err::FileNotFound, kSource);
    raiseError(err::PermissionDenied, kSource);
}

void openForWriting(QFile& file, bool append) {
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!file.open(mode)) raiseOpenError(file.fileName(), false);
}

void writeEncoded(QFile& file, const QString& text) {
    const QByteArray bytes = windows1252::encode(text);
    if (file.write(bytes) != bytes.size()) raiseError(err::PermissionDenied, kSource);
}

void writeFile(const QString& path, const QString& text, bool append) {
    QFile file(path);
    openForWriting(file, append);
    writeEncoded(file, text);
    if (!file.flush()) raiseError(err::PermissionDenied, kSource);
}

QString joinedLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + kLineEnd;
    return text;
}

}  // namespace

namespace textfile {

QString readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) raiseOpenError(path, true);
    return windows1252::decode(file.readAll());
}

QStringList readLines(const QString& path) { return splitLines(readAll(path)); }

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

void writeAll(const QString& path, const QString& text) { writeFile(path, text, false); }

void writeLines(const QString& path, const QStringList& lines) { writeFile(path, joinedLines(lines), false); }

void appendLines(const QString& path, const QStringList& lines) { writeFile(path, joinedLines(lines), true); }

}  // namespace textfile

TextFileReader::TextFileReader(const QString& path) : lines_(textfile::readLines(path)) {}

QString TextFileReader::readLine() { return atEnd() ? QString() : lines_[next_++]; }

TextFileWriter::TextFileWriter(const QString& path, Mode mode) : file_(path) {
    openForWriting(file_, mode == Mode::Append);
}

TextFileWriter::~TextFileWriter() { file_.close(); }

void TextFileWriter::write(const QString& text) { writeEncoded(file_, text); }

void TextFileWriter::writeLine(const QString& text) { writeEncoded(file_, text + kLineEnd); }

void TextFileWriter::close() {
    if (file_.isOpen() && !file_.flush()) raiseError(err::PermissionDenied, kSource);
    file_.close();
}

}  // namespace kl
