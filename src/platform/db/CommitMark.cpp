#include "platform/db/CommitMark.h"

#include "platform/db/DbErrors.h"
#include "platform/db/KeptCatalogue.h"
#include "platform/db/SqlStatement.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>

#include <mutex>

#include <sqlite3.h>

namespace kl::db {

namespace {

struct Marked {
    QString owner;
    quint32 counter = 0;  // the file's counter as its last commit left it
};

std::mutex& guard() {
    static std::mutex m;
    return m;
}

QHash<QString, Marked>& marked() {
    static QHash<QString, Marked> files;
    return files;
}

QString canonical(const QString& path) {
    const QFileInfo file(path);
    const QString c = file.canonicalFilePath();
    return c.isEmpty() ? file.absoluteFilePath() : c;
}

// The canonical path of each file name read since the marks last changed:
// a marked work commits to the same files again and again (and asks after
// its mark between its steps), and a file's name stands for the same file
// while the work holds it. Forgotten whenever a file is marked or no longer
// is, so that each marking reads the paths afresh. Under guard().
constexpr qsizetype kNamesKept = 64;
QHash<QString, QString>& canonicalOfName() {
    static QHash<QString, QString> names;
    return names;
}

// canonical(), once per name while the marks stand. Under guard().
QString knownCanonical(const QString& path) {
    const auto known = canonicalOfName().constFind(path);
    if (known != canonicalOfName().cend()) return *known;
    const QFileInfo info(path);
    const QString file = info.canonicalFilePath();
    // A name whose file is not there now is read again next time.
    if (file.isEmpty()) return info.absoluteFilePath();
    if (canonicalOfName().size() >= kNamesKept) canonicalOfName().clear();
    canonicalOfName().insert(path, file);
    return file;
}

// The connection's file, under guard().
QString fileOf(sqlite3* db) {
    const char* name = sqlite3_db_filename(db, "main");
    return name && *name ? knownCanonical(QString::fromUtf8(name)) : QString();
}

std::optional<Marked> markOf(sqlite3* db) {
    if (commit_mark::markedFiles.load(std::memory_order_relaxed) == 0) return std::nullopt;
    const std::lock_guard<std::mutex> lock(guard());
    const auto it = marked().constFind(fileOf(db));
    if (it == marked().cend()) return std::nullopt;
    return *it;
}

}  // namespace

void markCommitsAs(const QString& path, const QString& owner) {
    const std::lock_guard<std::mutex> lock(guard());
    const auto it = marked().find(canonical(path));
    if (it != marked().end()) it->owner = owner;
}

void markCommits(const QString& path, const QString& owner, quint32 counter) {
    const std::lock_guard<std::mutex> lock(guard());
    const QString file = canonical(path);
    canonicalOfName().clear();
    if (!marked().contains(file)) commit_mark::markedFiles.fetch_add(1);
    marked().insert(file, Marked{owner, counter});
}

void stopMarkingCommits(const QString& path) {
    const std::lock_guard<std::mutex> lock(guard());
    canonicalOfName().clear();
    if (marked().remove(canonical(path)) > 0) commit_mark::markedFiles.fetch_sub(1);
}

bool commitsMarked(const QString& path, const QString& owner) {
    const std::lock_guard<std::mutex> lock(guard());
    if (marked().isEmpty()) return false;
    const auto it = marked().constFind(knownCanonical(path));
    return it != marked().cend() && (owner.isEmpty() || it->owner == owner);
}

std::optional<CommitMark> lastCommitMark(const QString& path) {
    if (!QFileInfo(path).isFile()) raiseDbError(dberr::FileNotFound, path);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto close = qScopeGuard([&] { sqlite3_close_v2(db); });
    if (rc != SQLITE_OK) raiseDbError(dberr::CannotOpenFile, path);
    sqlite3_busy_timeout(db, 3000);
    // A damaged file is told as the statements tell it (3343).
    SqlStatement present(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                            "name = '__kl_commit_mark'"));
    if (!present.step() || present.int64(0) == 0) return std::nullopt;
    present.reset();
    SqlStatement row(db, QStringLiteral("SELECT owner, from_counter FROM __kl_commit_mark WHERE id = 1"));
    if (!row.step()) return std::nullopt;
    return CommitMark{row.text(0), quint32(row.int64(1))};
}

namespace commit_mark {

void beforeCommit(sqlite3* db) {
    const std::optional<Marked> mark = markOf(db);
    if (!mark || mark->owner.isEmpty() || sqlite3_txn_state(db, "main") != SQLITE_TXN_WRITE) return;
    execSql(db, QStringLiteral("CREATE TABLE IF NOT EXISTS main.__kl_commit_mark (id INTEGER PRIMARY KEY "
                               "CHECK (id = 1), owner TEXT NOT NULL, from_counter INTEGER NOT NULL)"));
    SqlStatement row(db, QStringLiteral("INSERT OR REPLACE INTO main.__kl_commit_mark (id, owner, from_counter) "
                                        "VALUES (1, ?, ?)"));
    row.bind(1, Variant(mark->owner));
    row.bind(2, Variant(qint64(mark->counter)));
    row.run();
}

void afterCommit(sqlite3* db) {
    if (commit_mark::markedFiles.load(std::memory_order_relaxed) == 0) return;
    const QByteArray header = fileHeader(db);
    const std::lock_guard<std::mutex> lock(guard());
    const auto it = marked().find(fileOf(db));
    // Bytes 24 to 27, big-endian.
    if (it == marked().end() || header.size() < 28) return;
    const auto* b = reinterpret_cast<const uchar*>(header.constData()) + 24;
    it->counter = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

bool needsOwnTransaction(sqlite3* db) { return sqlite3_get_autocommit(db) && markOf(db).has_value(); }

}  // namespace commit_mark

}  // namespace kl::db
