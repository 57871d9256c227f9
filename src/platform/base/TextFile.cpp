#include "platform/base/TextFile.h"

#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"
#include "platform/base/Windows1252.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <exception>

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

// A write that did not reach the disk: 61 "Disco pieno" for a disk without
// room, as a write past the end of the room says it; 70 otherwise.
[[noreturn]] void raiseWriteError(const DurableFile& file) {
    raiseError(file.diskFull() ? err::DiskFull : err::PermissionDenied, kSource);
}

// Opens the temporary file that replaces `file`'s name when committed; in
// append mode the present content is copied into it first. A kill before the
// commit leaves the previous file as it was, never a cut-off one.
void openForWriting(DurableFile& file, bool append) {
    QByteArray previous;
    if (append) {
        QFile old(file.path());
        if (old.exists()) {
            if (!old.open(QIODevice::ReadOnly)) raiseOpenError(file.path(), false);
            previous = old.readAll();
            // A short read would commit a cut-off file over the whole one.
            if (old.error() != QFileDevice::NoError || previous.size() != old.size())
                raiseError(err::PermissionDenied, kSource);
        }
    }
    if (!file.open()) raiseOpenError(file.path(), false);
    if (!file.write(previous)) raiseWriteError(file);
}

void writeEncoded(DurableFile& file, const QString& text,
                  textfile::Encoding encoding = textfile::Encoding::Windows1252) {
    const QByteArray bytes = encoding == textfile::Encoding::Utf8 ? text.toUtf8() : windows1252::encode(text);
    if (!file.write(bytes)) raiseWriteError(file);
}

void commitWritten(DurableFile& file) {
    if (!file.commit()) raiseWriteError(file);
}

void writeFile(const QString& path, const QString& text, bool append,
               textfile::Encoding encoding = textfile::Encoding::Windows1252) {
    DurableFile file(path);
    openForWriting(file, append);
    writeEncoded(file, text, encoding);
    commitWritten(file);
}

QString joinedLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + kLineEnd;
    return text;
}

}  // namespace

namespace textfile {

QString readAll(const QString& path, Encoding encoding) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) raiseOpenError(path, true);
    const QByteArray bytes = file.readAll();
    return encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : windows1252::decode(bytes);
}

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) raiseOpenError(path, true);
    return windows1252Lines(file.readAll());
}

QStringList windows1252Lines(QByteArrayView bytes) {
    // CR and LF are the same bytes in the code page and in the text, one
    // byte per character: the lines' bytes are those of the text's lines.
    // The next CR and the next LF are each searched again only once passed.
    QStringList lines;
    if (bytes.isEmpty()) return lines;
    const bool latin1 = windows1252::isLatin1(bytes);
    const char* const end = bytes.data() + bytes.size();
    const auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, size_t(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    const char* start = bytes.data();
    const char* cr = next(start, '\r');
    const char* lf = next(start, '\n');
    while (start < end) {
        if (cr < start) cr = next(start, '\r');
        if (lf < start) lf = next(start, '\n');
        const char* stop = std::min(cr, lf);
        if (stop == end) break;
        const QByteArrayView line(start, stop - start);
        lines.append(latin1 ? QString::fromLatin1(line) : windows1252::decode(line));
        start = stop + (stop == cr && lf == stop + 1 ? 2 : 1);
    }
    if (start < end) {
        const QByteArrayView line(start, end - start);
        lines.append(latin1 ? QString::fromLatin1(line) : windows1252::decode(line));
    }
    return lines;
}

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

void writeAll(const QString& path, const QString& text, Encoding encoding) { writeFile(path, text, false, encoding); }

void copyAll(const QString& source, const QString& copy) {
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) raiseOpenError(source, true);
    const QByteArray bytes = from.readAll();
    if (from.error() != QFileDevice::NoError) raiseError(err::PermissionDenied, kSource);
    DurableFile file(copy);
    openForWriting(file, false);
    if (!file.write(bytes)) raiseWriteError(file);
    commitWritten(file);
}

void writeLines(const QString& path, const QStringList& lines) { writeFile(path, joinedLines(lines), false); }

void appendLines(const QString& path, const QStringList& lines) { writeFile(path, joinedLines(lines), true); }

}  // namespace textfile

TextFileReader::TextFileReader(const QString& path) : lines_(textfile::readLines(path)) {}

QString TextFileReader::readLine() { return atEnd() ? QString() : lines_[next_++]; }

TextFileWriter::TextFileWriter(const QString& path, Mode mode)
    : file_(std::make_unique<DurableFile>(path)), exceptionsAtStart_(std::uncaught_exceptions()) {
    openForWriting(*file_, mode == Mode::Append);
}

TextFileWriter::~TextFileWriter() {
    if (!file_->isOpen()) return;
    // Left by an error: the previous file stays as it was. A writer that
    // goes without close() cannot tell a failed commit; close() does.
    if (std::uncaught_exceptions() > exceptionsAtStart_)
        file_->discard();
    else
        file_->commit();
}

void TextFileWriter::write(const QString& text) { writeEncoded(*file_, text); }

void TextFileWriter::writeLine(const QString& text) { writeEncoded(*file_, text + kLineEnd); }

void TextFileWriter::discard() { file_->discard(); }

void TextFileWriter::close() {
    if (file_->isOpen()) commitWritten(*file_);
}

}  // namespace kl
