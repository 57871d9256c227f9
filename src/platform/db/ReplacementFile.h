#pragma once

#include <QString>

namespace kl::db {

// The file that is about to take the place of `target`, written under a
// temporary name beside it and removed unless it takes that place. A
// journal, -wal or -shm left beside the temporary name by an earlier copy
// that was killed goes with it: it must never be played back onto the new
// content.
class ReplacementFile {
public:
    explicit ReplacementFile(const QString& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    const QString& path() const { return path_; }

    // Puts the complete file in place of `target` in one step, flushed to
    // the disk first: the old file, made one file on its own with its
    // commits (foldIntoFile), stays whole until the rename, and nothing
    // beside it is left to be played back onto the new one. The caller
    // holds `target`.
    void moveOver(const QString& target);

private:
    void removeAll() const;

    QString path_;
    bool kept_ = false;
};

}  // namespace kl::db
