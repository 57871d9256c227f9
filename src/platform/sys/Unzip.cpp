#include "platform/sys/Unzip.h"

#include "platform/sys/LocalPath.h"
#include "platform/sys/ZipEntryPath.h"
#include "platform/sys/ZipHandle.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kl {

namespace {

QStringList namesOf(zip_t* archive) {
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        names.append(QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0)));
    return names;
}

// True when `folder`, once its links are resolved, lies inside `root` (itself
// resolved): a link planted in the extraction folder cannot lead out of it.
bool staysInside(const QString& root, const QString& folder) {
    const QString real = QFileInfo(folder).canonicalFilePath();
    return !real.isEmpty() && (real == root || real.startsWith(root + '/'));
}

bool makeFolderInside(const QString& root, const QString& folder, QString& error) {
    if (!QDir().mkpath(folder) || !staysInside(root, folder)) {
        error = "Impossibile creare la cartella " + folder;
        return false;
    }
    return true;
}

// Copies one entry into `path` through a temporary file, so that a failure
// leaves no half-written file.
bool extractEntry(zip_t* archive, zip_uint64_t index, const QString& path, QString& error) {
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry) {
        error = QString::fromUtf8(zip_strerror(archive));
        return false;
    }
    // A link already in place would be followed by the save: replace it instead.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QSaveFile out(path);
    bool ok = out.open(QIODevice::WriteOnly);
    char buffer[65536];
    while (ok) {
        const zip_int64_t read = zip_fread(entry, buffer, sizeof buffer);
        if (read < 0) {
            error = QString::fromUtf8(zip_file_strerror(entry));
            ok = false;
        } else if (read == 0) {
            break;
        } else {
            ok = out.write(buffer, read) == read;
        }
    }
    zip_fclose(entry);
    if (ok && out.commit())
        return true;
    if (error.isEmpty())
        error = "Impossibile scrivere " + path + ": " + out.errorString();
    return false;
}

}  // namespace

QString clsUnzip::archivePath() const {
    return joinPath(PercorsoDelloZIP, NomeDelloZIP);
}

bool clsUnzip::fail(const QString& why) {
    lastError_ = why;
    return false;
}

QStringList clsUnzip::entryNames() {
    lastError_.clear();
    QString error;
    ZipHandle archive(archivePath(), ZIP_RDONLY, error);
    if (!archive) {
        fail(error);
        return {};
    }
    return namesOf(archive.get());
}

bool clsUnzip::UnZip(int /*options*/) {
    lastError_.clear();
    QString error;
    ZipHandle archive(archivePath(), ZIP_RDONLY, error);
    if (!archive)
        return fail(error);

    const QStringList names = namesOf(archive.get());
    QStringList targets;
    for (const QString& name : names) {
        const QString target = safeEntryPath(name);
        if (target.isEmpty())
            return fail("Nome non ammesso nell'archivio: " + name);
        targets.append(target);
    }

    const QString folder = localPath(PercorsoDiDestinazione);
    if (!QDir().mkpath(folder))
        return fail("Impossibile creare la cartella " + folder);
    const QString root = QFileInfo(folder).canonicalFilePath();

    for (qsizetype i = 0; i < targets.size(); ++i) {
        const QString path = root + '/' + targets[i];
        if (targets[i].endsWith('/')) {
            if (!makeFolderInside(root, path, error))
                return fail(error);
            continue;
        }
        if (!makeFolderInside(root, folderPart(path), error) ||
            !extractEntry(archive.get(), static_cast<zip_uint64_t>(i), path, error))
            return fail(error);
    }
    return true;
}

}  // namespace kl
