#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>

namespace kl::db {

// The presence lock of a database file: every opening holds a lock on a side
// file "<database>.lock" for as long as it is open, shared for a shared
// opening and exclusive for an exclusive one. An exclusive opening is thus
// refused while anybody else has the file open (the "other users connected"
// case), and nobody can open the file while an exclusive opening holds it.
//
// Locks are counted per process: the handles of one process never exclude
// each other (one process may hold a shared and an exclusive handle on the
// same file at once). POSIX record locks give exactly that, and turn a
// process's shared lock into an exclusive one atomically, without ever
// letting it go. The last holder anywhere removes the lock file; an opening
// that meets the removal waits for it to end instead of being refused.
enum class LockMode { Shared, Exclusive };

namespace detail {
// Takings and lettings go of files by the handles of this process, counted
// by the lock registry (FileLock.cpp); read through FileLock::openingsEpoch.
inline std::atomic<quint64> fileOpenings{0};
}  // namespace detail

class FileLock {
public:
    FileLock() = default;
    // Throws 3356 when an exclusive opening is refused because others hold
    // the file, 3045 when a shared opening is refused because another
    // process holds it exclusively, 3051 naming the lock file when a
    // symbolic link stands at its name: a lock file is never reached
    // through a link, whose target nothing in the folder vouches for.
    FileLock(const QString& databasePath, LockMode mode);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    void release();
    bool held() const { return !path_.isEmpty(); }
    // An exclusive lock turned into a shared one in place: the file is
    // never let go in between, so nobody else can take it exclusively, and
    // others may open it shared once no other handle of this process holds
    // it exclusively. Nothing for a shared lock or none.
    void share();

    // How many handles of this process hold the file (for tests and for the
    // whole-file operations that need the file closed everywhere).
    static int holdersInProcess(const QString& databasePath);
    // True while an opening of another process holds the file exclusively
    // (what refuses a shared opening with 3045 at the presence lock; the
    // same number also tells another program's lock on the file itself).
    static bool heldExclusivelyElsewhere(const QString& databasePath);
    // True while this is an exclusive lock really taken on the lock file and
    // no other handle of this process holds the file: nothing but this
    // handle can change the file.
    bool heldAlone() const;
    // Moves whenever any handle of this process takes or lets go of a file.
    static quint64 openingsEpoch() { return detail::fileOpenings.load(std::memory_order_relaxed); }
    static QString lockFilePath(const QString& databasePath);

private:
    QString path_;  // canonical database path; empty when not held
    LockMode mode_ = LockMode::Shared;
};

}  // namespace kl::db
