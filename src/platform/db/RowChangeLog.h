#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>

#include <optional>
#include <span>
#include <vector>

struct sqlite3;

namespace kl::db {

// The rows that this connection's statements changed, as SQLite reports them
// (its update hook), so that a recordset can follow what a statement changed
// instead of reading everything again.
//
// The log is trusted only while every change of the file passed through it.
// A rollback, a change of the schema, and a statement whose reported rows
// differ from the rows it counted (one that failed half-way and was undone,
// or a DELETE of a whole table, which SQLite does without reporting rows)
// break it: whoever reads from before the break is told that the log cannot
// say, and reads everything again. Changes by other connections are the
// file's version's to tell (DbCore::dataVersion).
class RowChangeLog {
public:
    enum class Op { Insert, Update, Delete };
    struct Change {
        int table;
        qint64 rowid;
        Op op;
    };

    RowChangeLog() = default;
    RowChangeLog(const RowChangeLog&) = delete;
    RowChangeLog& operator=(const RowChangeLog&) = delete;

    // Follows the statements of a connection (its hooks), until `detach`.
    void attach(sqlite3* db);
    void detach();

    // Where the log stands: a later call of `since` with it gives the
    // changes made from now on.
    quint64 position() const { return base_ + quint64(changes_.size()); }
    // The changes since `from`, or none when the log cannot tell them all.
    std::optional<std::span<const Change>> since(quint64 from);
    // The id under which the changes of a table are logged ("main", "T").
    int tableId(const QString& schema, const QString& table);

    // What came before cannot be told any more.
    void breakHere();

private:
    static void onUpdate(void* self, int op, const char* schema, const char* table, long long rowid);
    static int onStatementStart(unsigned type, void* self, void* statement, void* sql);
    // Compares the rows reported with the rows SQLite counted since the
    // last statement ended, and breaks the log when they differ.
    void settle();
    static void onRollback(void* self);
    int idOf(const char* schema, const char* table);

    // Past this many changes the log starts again: reading everything is
    // then no dearer than reading the changes.
    static constexpr size_t kMaxChanges = 65536;

    sqlite3* db_ = nullptr;
    std::vector<Change> changes_;
    quint64 base_ = 0;     // the position of changes_[0]
    quint64 trusted_ = 0;  // the first position the log can tell from
    // Rows reported and rows SQLite counted since the last statement ended.
    // A statement is settled when the next one starts (or the log is
    // asked), not when it ends: SQLite reads the clock for each statement
    // whose end is traced.
    qint64 reported_ = 0;
    qint64 counted_ = 0;
    QHash<QByteArray, int> ids_;  // "schema\ntable", lower case
    // The tables of the last reports, by SQLite's own name pointers, with
    // the names they pointed to: a statement's rows often alternate between
    // a few tables (a trigger's, an index's table and its own).
    struct Recent {
        const char* schema = nullptr;
        const char* table = nullptr;
        QByteArray schemaName;
        QByteArray tableName;
        int id = -1;
    };
    static constexpr size_t kRecent = 4;
    std::array<Recent, kRecent> recent_;
    size_t nextRecent_ = 0;
};

}  // namespace kl::db
