#pragma once

#include "platform/db/FileLock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kl::test {

// The pictures of a set of database files already taken, by the files'
// bytes. A picture reads nothing but those files, so files whose bytes are
// those of an earlier picture give that picture again, without opening them.
// A picture is taken anew whenever its opening could act on the files: a
// file of SQLite's or of the layer's beside a database (a journal to play
// back, the lock file of a holder or of a writer cut off), or a handle of
// this process on one of them. A picture is kept only when its opening left
// every byte as it found it.
class PicturesByBytes {
public:
    QString of(const QStringList& files, const std::function<QString()>& take) {
        const std::optional<QList<QByteArray>> before = quiet(files);
        if (before)
            for (const Seen& seen : seen_)
                if (seen.bytes == *before) return seen.picture;
        QString picture = take();
        if (before && quiet(files) == before) {
            seen_.append({*before, picture});
            if (seen_.size() > kKept) seen_.removeFirst();
        }
        return picture;
    }

private:
    static constexpr qsizetype kKept = 6;

    // Each file's bytes, when nothing beside it and no handle of this
    // process could change them as it is opened.
    static std::optional<QList<QByteArray>> quiet(const QStringList& files) {
        QList<QByteArray> bytes;
        for (const QString& path : files) {
            const QFileInfo info(path);
            if (kl::db::FileLock::holdersInProcess(path) > 0) return std::nullopt;
            for (const QString& name : info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
                if (name != info.fileName() && name.startsWith(info.fileName(), Qt::CaseInsensitive))
                    return std::nullopt;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
            bytes << file.readAll();
        }
        return bytes;
    }

    struct Seen {
        QList<QByteArray> bytes;
        QString picture;
    };
    QList<Seen> seen_;
};

}  // namespace kl::test
