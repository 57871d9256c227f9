#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

namespace kl {

// Every file the program writes whole (prints, settings, records, text
// files) is written here: under a temporary name beside it, put in the
// file's place only once every byte is on the disk (written, flushed and
// synced once, each step checked), then the folder synced once so that the
// new name stays too. A failure at any step drops the temporary file: the previous
// file stays as it was, byte for byte, or stays missing. A full disk is
// found where it shows, at the write, the flush or the sync, never told as
// written.
//
// The bytes wait in memory until they go to the disk (at the commit, or
// once a megabyte waits): the temporary file lives only while they are
// written. It is named "<file>.kl-new-" and six letters or digits, and is
// locked while it lives; one a killed write left is removed by the next
// write of the same file or by removeKilledTemporaries. It takes the group
// and the permissions of the file it replaces where the system allows
// them; a file system that refuses them (FAT, some network shares) gets the
// file with the permissions it gives every file. Only the open, the writes,
// the sync and the rename are needed.
class DurableFile {
public:
    // Where a write stopped.
    enum class Failure { None, Open, Write, Replace };

    explicit DurableFile(const QString& path);
    // A file neither committed nor discarded is discarded.
    ~DurableFile();
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    const QString& path() const { return path_; }

    // Starts the write: false when the file cannot be written where it goes
    // (a folder in its place, a protected file, a folder missing or not
    // taking files). Nothing is created yet.
    bool open();
    bool isOpen() const { return open_; }
    // Adds the bytes; false when they were not all taken (a write failed
    // before, and later writes add nothing).
    bool write(QByteArrayView bytes);
    // Puts the file in place; false leaves the previous file.
    bool commit();
    // Drops what was written: the previous file stays.
    void discard();

    Failure failure() const { return failure_; }
    // The system's error number of the step that failed, 0 when unknown.
    int systemError() const { return errno_; }
    // The failure was a disk without room (or the file beyond the size the
    // system allows).
    bool diskFull() const;
    // Why the file was not written, in the user's words ("lo spazio sul
    // disco è esaurito"...); empty when it was.
    QString reason() const;
    // After a commit: the system's error number of the folder's sync, 0
    // when the new name is on the disk too. The file is in place either
    // way; a caller whose next step needs the name kept tells it.
    int folderSyncError() const { return folderErrno_; }

private:
    bool fail(Failure failure, int systemError);
    bool startTemporary();
    bool writeOut();
    void dropTemporary();

    QString path_;
    // The file written in the end: the target of a symbolic link at
    // path_, path_ itself otherwise.
    QString target_;
    QString temporary_;
    int fd_ = -1;
    bool open_ = false;
    QByteArray waiting_;  // the bytes not yet written to the temporary file
    Failure failure_ = Failure::None;
    int errno_ = 0;
    int folderErrno_ = 0;
};

// What a write of a whole file gave: true when written, else why not.
struct FileWrite {
    DurableFile::Failure failure = DurableFile::Failure::None;
    int systemError = 0;
    bool diskFull = false;
    QString reason;
    // Written, but the folder's sync failed (its error number).
    int folderSyncError = 0;
    explicit operator bool() const { return failure == DurableFile::Failure::None; }
};

// Writes the bytes as the whole file through a DurableFile.
FileWrite writeWholeFile(const QString& path, QByteArrayView bytes);

// Whether a system error number says the disk (or the process's file size
// limit, or the user's quota) has no room left.
bool fullDisk(int error);

// Why a file cannot be created where it goes, in the user's words.
QString fileOpenFailure(const QString& path);

// Whether `name` is that of a DurableFile's temporary file.
bool isDurableTemporary(const QString& name);
// Removes from `folder` the temporary files of DurableFile writes that were
// killed (of the file `file` alone when given): those whose write is still
// at work, in this process or another, hold their lock and stay. Files that
// cannot be removed are left.
void removeKilledTemporaries(const QString& folder, const QString& file = QString());

}  // namespace kl
