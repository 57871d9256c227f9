#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder for one test (a program folder, a settings folder...),
// removed with its content when the object goes.
class TempFolder {
public:
    TempFolder();

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    bool exists(const QString& name) const;

    // Writes a text file as the program's files are: Windows-1252, each
    // "\n" of the text written as CR LF. Returns the file's path.
    QString writeText(const QString& name, const QString& text) const;
    QString writeBytes(const QString& name, const QByteArray& bytes) const;

    QByteArray readBytes(const QString& name) const;
    // The file decoded from Windows-1252, line ends as they stand.
    QString readText(const QString& name) const;

private:
    QTemporaryDir dir_;
};
