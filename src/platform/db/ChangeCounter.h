#pragma once

#include <QString>

#include <optional>

namespace kl::db {

// The file change counter of the database file `path` (bytes 24-27 of its
// header, big-endian) as its last commit left it: every transaction that
// changes a file in rollback-journal mode moves it on, whichever process
// commits it, so a value read again tells whether anybody has changed the
// file since. Read through SQLite's own handle under a read transaction, so
// that the handles of this process keep their locks on the file and a
// killed writer's journal is first played back. Nothing when the file is in
// WAL mode or has a -wal beside it: commits there may leave the counter as
// it was.
//
// 3024 when the file is missing, 3343 when it is not a database, 3049 when
// it is damaged, 3356 while another process writes it for longer than the
// wait.
std::optional<quint32> committedChangeCounter(const QString& path);

}  // namespace kl::db
