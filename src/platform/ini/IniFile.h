#pragma once

#include "platform/base/DurableFile.h"

#include <QString>

namespace kl {

// A private-profile (INI) file with the original platform's rules: sections
// and keys match ignoring letter case; a read gives the default when the
// file, the section or the key is absent, and at most bufferSize - 1
// characters; a write creates the file, the section or the key when missing
// and keeps every other line where it was. The file is Windows-1252 text
// with CR LF line ends. Each call reads the file afresh.
class IniFile {
public:
    static constexpr int BufferSize = 255;

    // "\" separators and letter case of the name are taken as the program
    // writes them (see programpath::resolve).
    explicit IniFile(QString path);

    const QString& path() const { return path_; }

    // GetPrivateProfileString: the value without the blanks around it and
    // without one pair of quotes around it, cut to bufferSize - 1
    // characters; the default when absent (a comment line is never a key, a
    // line without "=" has no value), without its trailing blanks but for
    // its first character ("d  " gives "d", " " stays " "), cut likewise.
    QString read(const QString& section, const QString& key, const QString& defaultValue,
                 int bufferSize = BufferSize) const;

    // WritePrivateProfileString: writes "key=value" in the section. Not zero
    // on success, 0 when the file cannot be read or written. The file is
    // written to a temporary name and renamed into place, keeping its
    // permissions; a failed write (a full disk...) leaves the file as it
    // was.
    int write(const QString& section, const QString& key, const QString& value);

    // Why the last write gave 0 (empty reason when it did not).
    const FileWrite& lastWrite() const { return lastWrite_; }

private:
    QString path_;
    FileWrite lastWrite_;
};

}  // namespace kl
