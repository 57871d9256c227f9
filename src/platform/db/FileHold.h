#pragma once

#include "platform/base/AppError.h"
#include "platform/db/CommitMark.h"
#include "platform/db/FileHeader.h"
#include "platform/db/FileLock.h"

#include <QString>

#include <functional>
#include <optional>

namespace kl::db {

// One operation on a whole database file, under one hold of it from its
// first read to its last replacement, as SQLite's own transaction holds its
// file from the first read to the commit: what the operation read of the
// file is what it replaces, since nobody else can open it in between.
//
// The hold is the presence lock that every opening of the layer takes
// (FileLock), taken exclusively: while it is held another process's shared
// opening is refused with 3045 and an exclusive one with 3356, as at an
// exclusive opening. Handles of this process on the file may be open when
// the hold is taken, and so the hold of a run can be passed on to the
// operation without letting the file go; they must be closed before the
// file is replaced (3045).
class FileHold {
public:
    enum class WhenRefused {
        Raise,     // 3356 while another process has the file open
        OnlyLook,  // the reads work; a replacement raises the refusal
    };

    explicit FileHold(const QString& path, WhenRefused whenRefused = WhenRefused::Raise);
    FileHold(FileHold&&) noexcept = default;
    FileHold& operator=(FileHold&&) noexcept = default;
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;
    ~FileHold() = default;

    const QString& path() const { return path_; }
    // False once released, or when the file was only looked at.
    bool held() const { return lock_.held(); }
    // Lets the file go; the reads still work.
    void release() { lock_.release(); }

    // The reads. The file change counter as its last commit left it and
    // the row of its last marked commit (committedChangeCounter,
    // lastCommitMark: their errors); the header of the file's first bytes
    // as they are (readFileHeader's errors, 3024 when the file is missing).
    std::optional<quint32> changeCounter() const;
    std::optional<CommitMark> lastCommitMark() const;
    FileHeader header() const;
    // Whether the file holds exactly the bytes of `other`: false when
    // either cannot be read.
    bool sameBytesAs(const QString& other) const;

    // The replacements: each needs the hold, and no other handle of this
    // process on the file (3045), nor another program's connection (3356),
    // as checkReplaceable tells; when the file was only looked at, each
    // raises the refusal met when the hold was asked for.
    void checkReplaceable() const;

    // The file kept as `aside` as it is, beside it (setDatabaseAside).
    void setAside(const QString& aside);
    // The committed state of `source` put in place of the file, checked
    // whole first (restoreDatabase, copyDatabase).
    void replaceWithCopyOf(const QString& source);
    // The copy `backup` put back in place of the file by renames, the file
    // kept as `aside` (setAsideAndRestore, whose result it returns).
    QString putBack(const QString& backup, const QString& aside);
    // The file moved over `destination`, held too, replacing it: the
    // journal or -wal that hold part of either file's state are written
    // into it first, so that each file is one file on its own whenever a
    // kill comes (moveDatabase).
    void moveOver(FileHold& destination);

    // For tests: called with the file's path as each replacement begins,
    // under the hold, in the moment a commit of another process would be
    // overwritten were the file not held. Empty: nothing is called.
    static void setBeforeReplacing(std::function<void(const QString& path)> hook);
    // For tests: called with the file's path as a hold of it is asked for,
    // before it is taken: the moment another process could still commit
    // were the file not held already by the operation asking.
    static void setBeforeHolding(std::function<void(const QString& path)> hook);

private:
    // A hold of `name`, or when another program holds a file of that name,
    // of the first of "<name>_2.<extension>" ... that nobody holds.
    static FileHold holdFreeName(const QString& name);

    QString path_;
    FileLock lock_;
    std::optional<AppError> refusal_;
};

}  // namespace kl::db
