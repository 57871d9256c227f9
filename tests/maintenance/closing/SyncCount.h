#pragma once

// Counts every sync to the disk this test program makes (SQLite's, Qt's and
// the program's own: each goes through the C library's fsync or fdatasync,
// which the test program puts its own counting ones in front of) while a
// SyncCount lives. One at a time.
class SyncCount {
public:
    SyncCount();
    ~SyncCount();
    SyncCount(const SyncCount&) = delete;
    SyncCount& operator=(const SyncCount&) = delete;

    int syncs() const;
};
