#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kl::test {

// The bytes of a file, or "<missing>" when it cannot be read.
inline QByteArray bytesOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Overwrites a page in the middle of a database file, as a disk or another
// program may: the file's bytes after.
inline QByteArray damagePage(const QString& file) {
    QByteArray bytes = bytesOf(file);
    const int pageSize = (uchar(bytes[16]) << 8) | uchar(bytes[17]);
    const qint64 at = bytes.size() / pageSize / 2 * pageSize;
    QFile f(file);
    if (f.open(QIODevice::ReadWrite) && f.seek(at)) f.write(QByteArray(pageSize, '\x5a'));
    return bytes.replace(at, pageSize, QByteArray(pageSize, '\x5a'));
}

}  // namespace kl::test
