#include "platform/db/FileLock.h"

#include "platform/db/DbErrors.h"

#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace kl::db {

namespace {

// A lock file that cannot be created (a read-only folder) leaves the file
// unlocked rather than unusable.
constexpr int kNoLockFile = -2;
// A symbolic link where the lock file goes: never followed (its target may
// lie anywhere, outside the folder too, and would be created there), the
// opening is refused naming it.
constexpr int kLinkedLockFile = -3;

// Two one-byte ranges of the lock file: the presence lock of the openings,
// and the mark of a last holder removing the file.
constexpr off_t kPresence = 0;
constexpr off_t kRemoving = 1;

bool setLock(int fd, short type, off_t start = kPresence, bool wait = false) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = 1;
    int rc = 0;
    do {
        rc = fcntl(fd, wait ? F_SETLKW : F_SETLK, &fl);
    } while (rc != 0 && wait && errno == EINTR);
    return rc == 0;
}

// Whether another process holds a lock on the range that a lock of `type`
// would meet: any lock for F_WRLCK, an exclusive one for F_RDLCK.
bool heldByOthers(int fd, off_t start, short type = F_WRLCK) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = 1;
    return fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

bool sameFile(int fd, const QByteArray& path) {
    struct stat opened {
    }, named{};
    if (fstat(fd, &opened) != 0 || lstat(path.constData(), &named) != 0) return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Opens and locks the lock file; -1 when the lock is refused.
// The last holder of a file removes it: it marks the removal, takes the
// presence lock exclusively, unlinks the name and closes. An opening that
// meets that exclusive lock is not refused by a user of the file: it waits
// for the removal to end and starts again on the new file. An opening that
// locked a file just removed starts again too.
int openLocked(const QString& lockPath, short type) {
    const QByteArray path = QFile::encodeName(lockPath);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) return errno == ELOOP ? kLinkedLockFile : kNoLockFile;
        if (setLock(fd, type)) {
            if (sameFile(fd, path)) return fd;
            close(fd);
            continue;
        }
        if (heldByOthers(fd, kRemoving)) {
            setLock(fd, F_RDLCK, kRemoving, true);
            close(fd);
            continue;
        }
        // The mark is gone: the refusal came from a user of the file, or
        // from a removal that has ended since (the name is then gone too).
        const bool removed = !sameFile(fd, path);
        close(fd);
        if (!removed) return -1;
    }
    return -1;
}

struct Entry {
    int fd = -1;
    int shared = 0;
    int exclusive = 0;
};

class Registry {
public:
    // Never destroyed: a database handle that outlives main (a global, a
    // window never deleted) lets go of its file during static destruction,
    // in whatever order that runs.
    static Registry& instance() {
        static Registry* registry = new Registry;
        return *registry;
    }

    void acquire(const QString& path, LockMode mode) {
        std::lock_guard<std::mutex> guard(mutex_);
        forgetInheritedLocks();
        auto it = entries_.find(path);
        if (it == entries_.end()) {
            const int fd = openLocked(FileLock::lockFilePath(path), mode == LockMode::Exclusive ? F_WRLCK : F_RDLCK);
            if (fd == -1) refuse(path, mode);
            if (fd == kLinkedLockFile) raiseDbError(dberr::CannotOpenFile, FileLock::lockFilePath(path));
            it = entries_.insert(path, Entry{fd, 0, 0});
        } else if (mode == LockMode::Exclusive && it->exclusive == 0 && it->fd >= 0) {
            // POSIX locks convert atomically: a refusal keeps our shared lock.
            if (!setLock(it->fd, F_WRLCK)) refuse(path, mode);
        }
        (mode == LockMode::Exclusive ? it->exclusive : it->shared)++;
        detail::fileOpenings.fetch_add(1, std::memory_order_relaxed);
    }

    void release(const QString& path, LockMode mode) {
        std::lock_guard<std::mutex> guard(mutex_);
        forgetInheritedLocks();
        auto it = entries_.find(path);
        if (it == entries_.end()) return;
        detail::fileOpenings.fetch_add(1, std::memory_order_relaxed);
        int& count = mode == LockMode::Exclusive ? it->exclusive : it->shared;
        if (count > 0) --count;
        if (it->exclusive == 0 && it->shared > 0 && mode == LockMode::Exclusive && it->fd >= 0) {
            setLock(it->fd, F_RDLCK);
        }
        if (it->exclusive == 0 && it->shared == 0) {
            if (it->fd >= 0) {
                // The last holder anywhere removes the lock file, marking the
                // removal first so that openings meanwhile wait for it.
                if (setLock(it->fd, F_WRLCK, kRemoving) && setLock(it->fd, F_WRLCK)) {
                    unlink(QFile::encodeName(FileLock::lockFilePath(path)).constData());
                }
                close(it->fd);
            }
            entries_.erase(it);
        }
    }

    void share(const QString& path) {
        std::lock_guard<std::mutex> guard(mutex_);
        forgetInheritedLocks();
        auto it = entries_.find(path);
        if (it == entries_.end() || it->exclusive == 0) return;
        detail::fileOpenings.fetch_add(1, std::memory_order_relaxed);
        // Counted shared before the exclusive count drops: the entry never
        // stands empty, so the lock file is never let go or removed.
        ++it->shared;
        --it->exclusive;
        if (it->exclusive == 0 && it->fd >= 0) setLock(it->fd, F_RDLCK);
    }

    int holders(const QString& path) {
        std::lock_guard<std::mutex> guard(mutex_);
        forgetInheritedLocks();
        const auto it = entries_.constFind(path);
        return it == entries_.constEnd() ? 0 : it->shared + it->exclusive;
    }

    bool exclusiveElsewhere(const QString& path) {
        std::lock_guard<std::mutex> guard(mutex_);
        forgetInheritedLocks();
        const auto it = entries_.constFind(path);
        // Closing a descriptor of the lock file would let go of this
        // process's locks on it: the one held is asked.
        if (it != entries_.constEnd()) return it->fd >= 0 && heldByOthers(it->fd, kPresence, F_RDLCK);
        const int fd =
            open(QFile::encodeName(FileLock::lockFilePath(path)).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) return false;
        const bool held = heldByOthers(fd, kPresence, F_RDLCK);
        close(fd);
        return held;
    }

    bool alone(const QString& path) {
        std::lock_guard<std::mutex> guard(mutex_);
        forgetInheritedLocks();
        const auto it = entries_.constFind(path);
        return it != entries_.constEnd() && it->fd >= 0 && it->exclusive == 1 && it->shared == 0;
    }

private:
    // A forked child inherits this table but none of the locks, which
    // belong to the parent process.
    void forgetInheritedLocks() {
        if (owner_ == getpid()) return;
        for (const auto& e : std::as_const(entries_)) {
            if (e.fd >= 0) close(e.fd);
        }
        entries_.clear();
        owner_ = getpid();
    }

    [[noreturn]] static void refuse(const QString& path, LockMode mode) {
        if (mode == LockMode::Exclusive) raiseDbError(dberr::DatabaseOpenedExclusively, path);
        raiseDbError(dberr::FileInUse, path);
    }

    std::mutex mutex_;
    QHash<QString, Entry> entries_;
    pid_t owner_ = getpid();
};

QString canonical(const QString& path) {
    const QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? fi.absoluteFilePath() : c;
}

}  // namespace

FileLock::FileLock(const QString& databasePath, LockMode mode) : mode_(mode) {
    const QString path = canonical(databasePath);
    Registry::instance().acquire(path, mode);
    path_ = path;
}

FileLock::FileLock(FileLock&& other) noexcept : path_(std::exchange(other.path_, QString())), mode_(other.mode_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::exchange(other.path_, QString());
        mode_ = other.mode_;
    }
    return *this;
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
    if (path_.isEmpty()) return;
    Registry::instance().release(path_, mode_);
    path_.clear();
}

void FileLock::share() {
    if (path_.isEmpty() || mode_ == LockMode::Shared) return;
    Registry::instance().share(path_);
    mode_ = LockMode::Shared;
}

int FileLock::holdersInProcess(const QString& databasePath) {
    return Registry::instance().holders(canonical(databasePath));
}

bool FileLock::heldExclusivelyElsewhere(const QString& databasePath) {
    return Registry::instance().exclusiveElsewhere(canonical(databasePath));
}

bool FileLock::heldAlone() const {
    return !path_.isEmpty() && mode_ == LockMode::Exclusive && Registry::instance().alone(path_);
}

QString FileLock::lockFilePath(const QString& databasePath) { return databasePath + QStringLiteral(".lock"); }

}  // namespace kl::db
