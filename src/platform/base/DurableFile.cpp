#include "platform/base/DurableFile.h"

#include "platform/base/DiskSync.h"
#include "platform/base/SystemCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kl {

namespace {

// The bytes that wait in memory before they go to the temporary file.
constexpr qsizetype kWaitingBytes = 1 << 20;
const QString kTemporaryMark = QStringLiteral(".kl-new-");
constexpr int kTemporaryLetters = 6;

QByteArray nativeName(const QString& path) { return QFile::encodeName(path); }

bool isLink(const QString& path) {
    struct stat s {};
    return ::lstat(nativeName(path).constData(), &s) == 0 && S_ISLNK(s.st_mode);
}

// Where the symbolic link `link` points, empty when it cannot be read.
QString linkTarget(const QString& link) {
    QByteArray target(PATH_MAX, '\0');
    const ssize_t n = sys::readlink(nativeName(link).constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size()) return QString();
    const QString to = QFile::decodeName(target.left(n));
    return QDir::cleanPath(to.startsWith(u'/') ? to : QFileInfo(link).absolutePath() + u'/' + to);
}

// The file a write of `path` replaces: the end of a chain of symbolic
// links is written, the links stay.
QString targetOf(const QString& path) {
    QString file = path;
    for (int depth = 0; depth < 128 && isLink(file); ++depth) {
        const QString next = linkTarget(file);
        if (next.isEmpty()) return path;
        file = next;
    }
    return isLink(file) ? path : file;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the open `fd` is still the file at `name`.
bool stillNamed(int fd, const QString& name) {
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::lstat(nativeName(name).constData(), &named) == 0 && sameFile(opened, named);
}

// A new file beside `target` under a temporary name of its own, locked
// while it is written, with the group and the permissions of the file it
// replaces where the system takes them; -1 and errno when it cannot be made.
int createTemporary(const QString& target, QString* name) {
    struct stat existing {};
    const bool replaces = ::stat(nativeName(target).constData(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = target + kTemporaryMark +
                QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(2176782336LL), kTemporaryLetters, 36,
                                         QLatin1Char('0'));
        const int fd = sys::open(nativeName(*name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        // The start's sweep takes the lock of a temporary before it removes
        // it: one it took between the creation and the lock, or removed
        // meanwhile, is left to it and another name is made.
        if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) || !stillNamed(fd, *name)) {
            ::close(fd);
            continue;
        }
        if (replaces) {
            // The group first: a change of group may clear the permissions'
            // set-id bits. Either is kept where the system allows it.
            sys::fchown(fd, uid_t(-1), existing.st_gid);
            sys::fchmod(fd, existing.st_mode & 07777);
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

// The folder `path` takes new files: 0 or the system's error number.
int folderRefusal(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir()) return ENOENT;
    return ::access(nativeName(folder).constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

}  // namespace

bool fullDisk(int error) { return error == ENOSPC || error == EFBIG || error == EDQUOT; }

QString fileOpenFailure(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir()) return QStringLiteral("al suo posto c'è una cartella");
    if (file.exists() && !file.isWritable()) return QStringLiteral("il file esistente è protetto dalla scrittura");
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("la cartella %1 non esiste").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return QStringLiteral("la cartella %1 non consente la scrittura")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return QStringLiteral("il file non può essere creato");
}

bool isDurableTemporary(const QString& name) {
    const qsizetype mark = name.size() - kTemporaryLetters - kTemporaryMark.size();
    if (mark < 1 || !QStringView(name).sliced(mark).startsWith(kTemporaryMark)) return false;
    for (const QChar c : QStringView(name).last(kTemporaryLetters))
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'))) return false;
    return true;
}

void removeKilledTemporaries(const QString& folder, const QString& file) {
    const QDir dir(folder);
    const QString prefix = file.isEmpty() ? QString() : QFileInfo(file).fileName() + kTemporaryMark;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isDurableTemporary(name) || (!prefix.isEmpty() && name.size() != prefix.size() + kTemporaryLetters) ||
            !name.startsWith(prefix))
            continue;
        const QByteArray path = nativeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        // A write at work holds its lock; a name taken meanwhile by another
        // file is not this one.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, dir.filePath(name))) ::unlink(path.constData());
        ::close(fd);
    }
}

DurableFile::DurableFile(const QString& path) : path_(path) {}

DurableFile::~DurableFile() { dropTemporary(); }

void DurableFile::dropTemporary() {
    open_ = false;
    waiting_.clear();
    if (fd_ < 0) return;
    // Removed while it is still locked: no sweep meets it half gone.
    ::unlink(nativeName(temporary_).constData());
    ::close(fd_);
    fd_ = -1;
}

bool DurableFile::fail(Failure failure, int systemError) {
    failure_ = failure;
    errno_ = systemError;
    dropTemporary();
    return false;
}

bool DurableFile::open() {
    dropTemporary();
    failure_ = Failure::None;
    errno_ = 0;
    folderErrno_ = 0;
    const QFileInfo existing(path_);
    if (existing.isDir()) return fail(Failure::Open, EISDIR);
    if (existing.exists() && !existing.isWritable()) return fail(Failure::Open, EACCES);
    target_ = targetOf(path_);
    if (const int refused = folderRefusal(target_); refused != 0) return fail(Failure::Open, refused);
    open_ = true;
    return true;
}

bool DurableFile::startTemporary() {
    removeKilledTemporaries(QFileInfo(target_).absolutePath(), target_);
    fd_ = createTemporary(target_, &temporary_);
    if (fd_ >= 0) return true;
    const int error = errno;
    return fail(fullDisk(error) ? Failure::Write : Failure::Open, error);
}

// The waiting bytes into the temporary file, made now when they are the
// first.
bool DurableFile::writeOut() {
    if (fd_ < 0 && !startTemporary()) return false;
    for (qsizetype put = 0; put < waiting_.size();) {
        errno = 0;
        const ssize_t n = sys::write(fd_, waiting_.constData() + put, size_t(waiting_.size() - put));
        if (n < 0 && errno == EINTR) continue;
        // A write that stores nothing without an error has no room.
        if (n <= 0) return fail(Failure::Write, n < 0 ? errno : ENOSPC);
        put += n;
    }
    waiting_.clear();
    return true;
}

bool DurableFile::write(QByteArrayView bytes) {
    if (!open_) return false;
    waiting_.append(bytes.data(), bytes.size());
    return waiting_.size() < kWaitingBytes || writeOut();
}

bool DurableFile::commit() {
    if (!open_) return false;
    // The waiting bytes are written first: a failure there is the full disk
    // the rename alone would not tell. The one sync of the file follows,
    // then the rename and the one sync of its folder. The file stays open,
    // and locked, until it has its name.
    if (!writeOut()) return false;
    if (const int synced = syncDescriptor(fd_); synced != 0) return fail(Failure::Write, synced);
    if (sys::rename(nativeName(temporary_).constData(), nativeName(target_).constData()) != 0)
        return fail(Failure::Replace, errno);
    // The bytes are on the disk already (the sync): the close has nothing
    // left to tell.
    ::close(fd_);
    fd_ = -1;
    open_ = false;
    folderErrno_ = syncFolderOf(target_);
    return true;
}

void DurableFile::discard() { dropTemporary(); }

bool DurableFile::diskFull() const { return failure_ == Failure::Write && fullDisk(errno_); }

QString DurableFile::reason() const {
    switch (failure_) {
    case Failure::None: return QString();
    case Failure::Open: return fileOpenFailure(path_);
    case Failure::Write:
        return diskFull() ? QStringLiteral("lo spazio sul disco è esaurito")
                          : QStringLiteral("la scrittura sul disco non è riuscita");
    case Failure::Replace:
        if (QFileInfo(path_).isDir()) return QStringLiteral("al suo posto c'è una cartella");
        return QStringLiteral("il file esistente non può essere sostituito (è in uso o protetto)");
    }
    return QString();
}

FileWrite writeWholeFile(const QString& path, QByteArrayView bytes) {
    DurableFile file(path);
    if (file.open() && file.write(bytes)) file.commit();
    return {file.failure(), file.systemError(), file.diskFull(), file.reason(), file.folderSyncError()};
}

}  // namespace kl
