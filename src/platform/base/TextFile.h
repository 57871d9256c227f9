#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

// The program's text files (exchange files, logs, lists it writes for the
// user): Windows-1252 bytes with CR LF line ends on disk, QString inside.
// Reading accepts lines ended by CR LF, LF alone or CR alone. Failures are
// AppErrors: 53 file not found, 76 path not found, 70 permission denied, 61
// disk full.
namespace kl {
class DurableFile;
}

namespace kl::textfile {

// The bytes on disk: Windows-1252 for every file other programs read; UTF-8
// only for the program's own work files, so that any character survives.
enum class Encoding { Windows1252, Utf8 };

// The whole file as text, line ends left as they are.
QString readAll(const QString& path, Encoding encoding = Encoding::Windows1252);

// The file's lines without their ends; a last line without an end counts,
// an end at the very end of the file adds no empty line.
QStringList readLines(const QString& path);

// The same split, for text already read.
QStringList splitLines(const QString& text);

// The same lines from a file's Windows-1252 bytes: splitLines of the decoded
// text, each line decoded on its own.
QStringList windows1252Lines(QByteArrayView bytes);

// Every write goes to a temporary file renamed over the file's name once
// complete: a program killed while it writes leaves the previous file (or
// none), never a cut-off one.

// Creates or replaces the file with the text as given (line ends included).
void writeAll(const QString& path, const QString& text, Encoding encoding = Encoding::Windows1252);

// Creates or replaces `copy` with the bytes of `source` as they are (the same
// file a read and a write of its text give, without decoding it).
void copyAll(const QString& source, const QString& copy);

// Creates or replaces the file with the lines, each followed by CR LF.
void writeLines(const QString& path, const QStringList& lines);

// Adds the lines, each followed by CR LF, at the end of the file (created
// when missing).
void appendLines(const QString& path, const QStringList& lines);

}  // namespace kl::textfile

namespace kl {

// Reads a text file line by line, as a loop over "line input until end of
// file" does. The file is read whole when opened.
class TextFileReader {
public:
    explicit TextFileReader(const QString& path);

    bool atEnd() const { return next_ >= lines_.size(); }
    // The next line without its end; "" past the end.
    QString readLine();

private:
    QStringList lines_;
    qsizetype next_ = 0;
};

// Writes a text file piece by piece: texts and lines as they come, each line
// ended by CR LF. The file takes its new content at close() or when the
// writer goes; a writer left by an exception leaves the previous file.
class TextFileWriter {
public:
    enum class Mode { Replace, Append };

    TextFileWriter(const QString& path, Mode mode = Mode::Replace);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // The text without a line end.
    void write(const QString& text);
    // The text followed by CR LF.
    void writeLine(const QString& text = QString());
    void close();
    // Drops what was written: the file keeps its previous content (or stays
    // missing). Nothing more can be written.
    void discard();

private:
    std::unique_ptr<DurableFile> file_;
    int exceptionsAtStart_;
};

}  // namespace kl
