#include "platform/sys/Unzip.h"

#include "platform/base/DiskSync.h"
#include "platform/sys/LocalPath.h"
#include "platform/sys/ZipEntryPath.h"
#include "platform/sys/ZipHandle.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kl {

namespace {

QStringList namesOf(zip_t* archive) {
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        names.append(QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0)));
    return names;
}

// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Opens the folder `relative` (parts separated by "/") under the extraction
// folder, creating what is missing, one part at a time and never through a
// link: a link planted in the extraction folder stops the entry instead of
// leading it elsewhere.
bool openFolderInside(int rootFd, const QString& relative, Descriptor& folder, QString& error) {
    folder = Descriptor(::fcntl(rootFd, F_DUPFD_CLOEXEC, 0));
    for (const QString& part : relative.split('/', Qt::SkipEmptyParts)) {
        const QByteArray name = QFile::encodeName(part);
        if (::mkdirat(folder.get(), name.constData(), 0777) != 0 && errno != EEXIST) {
            error = "Impossibile creare la cartella " + relative;
            return false;
        }
        Descriptor next(::openat(folder.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            error = "Impossibile creare la cartella " + relative;
            return false;
        }
        folder = std::move(next);
    }
    return folder.get() >= 0;
}

bool writeAllTo(int fd, const char* data, zip_int64_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

// Copies one entry into the file `name` of the open folder through a
// temporary file renamed into place, so that a failure leaves no
// half-written file; the rename replaces a link of that name, never what it
// leads to.
bool extractEntry(zip_t* archive, zip_uint64_t index, int folderFd, const QString& name, const QString& shown,
                  QString& error) {
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry) {
        error = QString::fromUtf8(zip_strerror(archive));
        return false;
    }
    const QByteArray final = QFile::encodeName(name);
    const QByteArray temp = "." + final + ".kl-tmp";
    ::unlinkat(folderFd, temp.constData(), 0);
    Descriptor out(::openat(folderFd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    bool ok = out.get() >= 0;
    char buffer[65536];
    while (ok) {
        const zip_int64_t read = zip_fread(entry, buffer, sizeof buffer);
        if (read < 0) {
            error = QString::fromUtf8(zip_file_strerror(entry));
            ok = false;
        } else if (read == 0) {
            break;
        } else {
            ok = writeAllTo(out.get(), buffer, read);
        }
    }
    zip_fclose(entry);
    ok = ok && syncDescriptor(out.get()) == 0;
    out = Descriptor();
    ok = ok && ::renameat(folderFd, temp.constData(), folderFd, final.constData()) == 0;
    if (ok) return true;
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    ::unlinkat(folderFd, temp.constData(), 0);
    if (error.isEmpty()) error = "Impossibile scrivere " + shown + ": " + why;
    return false;
}

}  // namespace

QString clsUnzip::archivePath() const { return joinPath(PercorsoDelloZIP, NomeDelloZIP); }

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
    if (!archive) return fail(error);

    const QStringList names = namesOf(archive.get());
    QStringList targets;
    for (const QString& name : names) {
        const QString target = safeEntryPath(name);
        if (target.isEmpty()) return fail("Nome non ammesso nell'archivio: " + name);
        targets.append(target);
    }

    const QString folder = localPath(PercorsoDiDestinazione);
    if (!QDir().mkpath(folder)) return fail("Impossibile creare la cartella " + folder);
    const Descriptor root(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.get() < 0) return fail("Impossibile creare la cartella " + folder);

    // Every name was checked above, before anything is created.
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const QString& target = targets[i];
        Descriptor parent;
        if (target.endsWith('/')) {
            if (!openFolderInside(root.get(), target, parent, error)) return fail(error);
            continue;
        }
        const qsizetype slash = target.lastIndexOf('/');
        if (!openFolderInside(root.get(), slash < 0 ? QString() : target.left(slash), parent, error) ||
            !extractEntry(archive.get(), static_cast<zip_uint64_t>(i), parent.get(), target.mid(slash + 1),
                          folder + '/' + target, error))
            return fail(error);
    }
    return true;
}

}  // namespace kl
