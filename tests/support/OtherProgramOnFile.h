#pragma once

// Another program at work on a database file, in a process of its own, and
// a disk that fills up under SQLite's writes: the states the whole-file
// operations and the loads meet.

#include "support/FileSizeLimit.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <climits>

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kl::test {

// Another program on `file` that runs `sql` and keeps its connection
// while it lives (`stays`), or ends at once. ok() when every statement ran.
class OtherProgram {
public:
    OtherProgram(const QString& file, const char* sql, bool stays) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(release[1]);
            sqlite3* other = nullptr;
            sqlite3_open(QFile::encodeName(file).constData(), &other);
            const char done = sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? 'r' : 'x';
            write(ready[1], &done, 1);
            char c = 0;
            if (stays) read(release[0], &c, 1);
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        char done = 0;
        ok_ = read(ready[0], &done, 1) == 1 && done == 'r';
        close(ready[0]);
        release_ = release[1];
        if (!stays) end();
    }
    ~OtherProgram() { end(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    bool ok() const { return ok_; }

private:
    void end() {
        if (release_ >= 0) close(release_);
        release_ = -1;
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    pid_t pid_ = -1;
    int release_ = -1;
    bool ok_ = false;
};

// Another program on `file`: it puts the file in WAL mode and commits 500
// rows to a table of its own, "Altrui", which stay in the -wal. Killed at
// once (`stays` false) it leaves the -wal and -shm behind; one that stays
// keeps its connection until the object ends.
class OtherProgramInWal : public OtherProgram {
public:
    OtherProgramInWal(const QString& file, bool stays)
        : OtherProgram(file,
                       "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE Altrui (n); WITH "
                       "RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 500) INSERT INTO Altrui "
                       "SELECT n FROM c",
                       stays) {}
};

// Another program killed inside a transaction on `file` (rollback-journal
// mode) after the statements `sql`: a tiny page cache makes it write the
// changed pages into the file itself, so the file reads at its committed
// state only with the journal it leaves. True when the journal was left.
inline bool killWriterInTransaction(const QString& file, const char* sql) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        sqlite3* other = nullptr;
        sqlite3_open(QFile::encodeName(file).constData(), &other);
        const QByteArray all = QByteArray("PRAGMA cache_size=2; BEGIN; ") + sql;
        const char done = sqlite3_exec(other, all.constData(), nullptr, nullptr, nullptr) == SQLITE_OK ? 'r' : 'x';
        write(ready[1], &done, 1);
        // Killed here, with the transaction open.
        for (;;) pause();
    }
    char done = 0;
    const bool ran = read(ready[0], &done, 1) == 1 && done == 'r';
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    return ran && QFile::exists(file + "-journal");
}

// While it lives, SQLite's writes into files under `folder` fail as on a
// full disk (ENOSPC); other writes, and SQLite's writes elsewhere, go on.
class SqliteDiskFull {
public:
    explicit SqliteDiskFull(const QString& folder) : vfs_(sqlite3_vfs_find(nullptr)) {
        folder_() = QFile::encodeName(folder);
        for (Call& call : calls_()) {
            call.saved = vfs_->xGetSystemCall(vfs_, call.name);
            if (call.saved) vfs_->xSetSystemCall(vfs_, call.name, call.replacement);
        }
    }
    ~SqliteDiskFull() {
        for (Call& call : calls_())
            if (call.saved) vfs_->xSetSystemCall(vfs_, call.name, call.saved);
    }
    SqliteDiskFull(const SqliteDiskFull&) = delete;
    SqliteDiskFull& operator=(const SqliteDiskFull&) = delete;

private:
    struct Call {
        const char* name;
        sqlite3_syscall_ptr replacement;
        sqlite3_syscall_ptr saved;
    };
    static QByteArray& folder_() {
        static QByteArray folder;
        return folder;
    }
    static bool full(int fd) {
        char link[PATH_MAX];
        const QByteArray fdPath = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t n = readlink(fdPath.constData(), link, sizeof link - 1);
        return n > 0 && QByteArray(link, int(n)).startsWith(folder_());
    }
    template <typename Write, typename... Args>
    static ssize_t through(int index, int fd, Args... args) {
        if (full(fd)) {
            errno = ENOSPC;
            return -1;
        }
        return reinterpret_cast<Write>(calls_()[size_t(index)].saved)(fd, args...);
    }
    static ssize_t write_(int fd, const void* b, size_t n) {
        return through<ssize_t (*)(int, const void*, size_t)>(0, fd, b, n);
    }
    static ssize_t pwrite_(int fd, const void* b, size_t n, off_t at) {
        return through<ssize_t (*)(int, const void*, size_t, off_t)>(1, fd, b, n, at);
    }
    static ssize_t pwrite64_(int fd, const void* b, size_t n, off_t at) {
        return through<ssize_t (*)(int, const void*, size_t, off_t)>(2, fd, b, n, at);
    }
    static std::array<Call, 3>& calls_() {
        static std::array<Call, 3> calls{Call{"write", reinterpret_cast<sqlite3_syscall_ptr>(&write_), nullptr},
                                         Call{"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&pwrite_), nullptr},
                                         Call{"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&pwrite64_), nullptr}};
        return calls;
    }
    sqlite3_vfs* vfs_;
};

}  // namespace kl::test
