#pragma once

#include "platform/db/CatalogModel.h"
#include "platform/db/DbConstants.h"
#include "platform/db/DbCore.h"
#include "platform/db/RowStore.h"
#include "platform/db/SqlRunner.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/StatementPool.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kl::db {

// When data was read: this connection's change count and the file's
// version as other connections left it.
struct Stamp {
    quint64 local = 0;
    quint64 version = 0;
    bool operator==(const Stamp& o) const { return local == o.local && version == o.version; }
    bool operator!=(const Stamp& o) const { return !(*this == o); }
};
inline Stamp currentStamp(DbCore& core) { return Stamp{core.localStamp(), core.dataVersion()}; }

// One column of a recordset.
struct RsColumn {
    QString name;
    int type = 0;  // field type code; 0 = whatever SQLite holds
    int size = 0;
    int source = -1;          // the table it can be written to, -1 when read-only
    int field = -1;           // its field in that table's definition
    QString baseName;         // its name in that table
    int statementIndex = -1;  // where the select returns it
};

// A table the rows come from and can be written to: each row is found again
// by its rowid, or by the values of the table's key among the columns.
struct RsSource {
    QString schema;
    TableInfo info;
    bool byRowid = false;
    QList<int> keyColumns;  // columns holding the key (when not by rowid)
    QList<int> columns;     // columns that come from this table

    // The statements that read a row again and write rows, taken from the
    // connection's pool (TranslationCache::layerStatements) when first
    // needed and given back when the recordset closes.
    PooledStatement reload;
    PooledStatement insert;
    struct Update {
        QList<int> columns;  // the changed columns it sets
        PooledStatement statement;
    };
    std::vector<Update> updates;
    PooledStatement remove;
    // Counters: the next value, valid while nothing else wrote.
    qint64 nextCounter = 0;
    quint64 counterStamp = 0;
    bool counterKnown = false;
    // Columns whose field has a default, worked out on first AddNew, with
    // the select that asks each default's value, whether it gives the same
    // value whenever it is asked (no clock, no random number, no query) and,
    // once asked, that value.
    struct Default {
        int column;
        StatementKey select;
        bool repeatable = false;
        std::optional<Variant> value;
    };
    std::vector<Default> defaults;
    bool defaultsKnown = false;
    // Of `columns`, in their order, worked out with the columns' rules: the
    // counters, and those a saved row's value can break a rule of.
    QList<int> counterColumns;
    QList<int> ruledColumns;

    bool keyed() const { return byRowid || !keyColumns.isEmpty(); }
    bool refusesNull(const FieldInfo& f) const;
};

struct RsRow {
    qint64 rowid = 0;        // when the rows are found by rowid
    int cells = -1;          // its values in the store; -1 until read
    quint32 generation = 0;  // the recordset's generation it was read in
    bool deleted = false;
    bool loaded() const { return cells >= 0; }
};

// What saving a row checks of a column that can be written, and how a new
// row starts it, worked out once from its field (a recordset's copy of its
// tables' definitions does not change while it is open).
struct ColumnRule {
    bool counter = false;       // a counter: Null takes the next value
    bool required = false;      // Null is 3314
    bool refusesNull = false;   // in a primary or required index: Null is 3058
    bool refusesEmpty = false;  // a text of no zero length: "" is 3315
    bool boolean = false;       // a Yes/No field: a new row starts False
};

struct FindPlan;

struct RecordsetState {
    RecordsetState();
    ~RecordsetState();
    RecordsetState(const RecordsetState&) = delete;
    RecordsetState& operator=(const RecordsetState&) = delete;

    std::shared_ptr<DbCore> core;
    RecordsetType type = RecordsetType::Snapshot;
    bool readOnly = false;
    // How to read the rows again (requery).
    QString selectSql;
    QStringList parameterNames;
    Parameters parameters;
    bool rowidFirst = false;

    std::vector<RsColumn> columns;
    // Field names asked before: where the caller's text lived, its size in
    // bytes, its form (Recordset.cpp), its bytes, and the column it named.
    struct SeenName {
        const void* data;
        qsizetype bytes;
        int encoding;
        QByteArray raw;
        int index;
    };
    std::vector<SeenName> namesSeen;
    size_t nextSeen = 0;
    size_t seenHint = 0;  // where the next name is likely found
    std::vector<RsSource> sources;
    BlockArray<RsRow> rows;
    int deletedRows = 0;
    // Rowids rise with the positions (binary search finds a rowid's row).
    bool rowidsAscending = false;
    RowStore store;
    int pos = -1;  // -1 BOF, rows.size() EOF
    bool open = true;

    EditMode editMode = EditMode::None;
    std::vector<Variant> buffer;
    // Whether buffer[i] holds field i; while editing, a field not yet read
    // or set is the current row's value in the store, copied on first read
    // (and before the store's row is read again).
    // (Bytes rather than bits: they are read and set at every field.)
    std::vector<quint8> buffered;
    std::vector<quint8> changed;
    // The changed columns of one source while a row is saved (kept to be
    // filled again without allocating).
    QList<int> changedColumns;
    qint64 lastModified = -1;  // a Bookmark
    bool noMatch = false;

    // The table whose rowids the rows carry (table recordsets, and dynasets
    // of one table), as the change log names it; -1 when none.
    int rowidTable = -1;

    // Table recordsets.
    QString indexName;
    QList<IndexColumn> indexColumns;
    Stamp membershipStamp;
    // Where the change log stood when the membership was read.
    quint64 membershipLogged = 0;
    PooledStatement rowLoad;
    QHash<qint64, int> positionOfRowid;
    bool positionsValid = false;

    // The rows read in `generation` are current while the database stands at
    // `generationStamp`: a change by others or by SQL starts a new
    // generation, a change by this recordset alone keeps it.
    quint32 generation = 1;
    Stamp generationStamp;
    // Where the change log stood at `generationStamp`.
    quint64 generationLogged = 0;
    // The stamp when the rows were read from the select.
    Stamp loadStamp;
    // Searches prepared before, by criteria text (RecordsetFind.cpp).
    std::vector<std::unique_ptr<FindPlan>> findPlans;
    // How often each shape of criteria was searched (FindPlan.h).
    QHash<QString, int> shapesSeen;

    // Gives the statements of the sources and of the rows' loads back to
    // the connection's pool, for the next recordset over the same table and
    // columns (on close).
    void giveBackStatements() noexcept;

    // 3420 once this recordset or its database is closed.
    Q_ALWAYS_INLINE void requireOpen() const {
        if (!open || !core->isOpen()) [[unlikely]]
            raiseClosed();
    }
    bool isTable() const { return type == RecordsetType::Table; }
    int size() const { return int(rows.size()); }
    bool atRow() const { return pos >= 0 && pos < size(); }
    Q_ALWAYS_INLINE Variant value(const RsRow& row, int column) const { return store.get(row.cells, column); }
    // The current row, read (again) if it may have changed; 3021 without
    // one, 3167 when it was deleted.
    RsRow& current();
    // The same on a recordset known to be open. A row read since the last
    // change of this connection is current as it is (a dynaset sees others'
    // changes when it moves).
    Q_ALWAYS_INLINE RsRow& currentRow() {
        if (atRow()) {
            RsRow& row = rows[size_t(pos)];
            if (!row.deleted &&
                (type == RecordsetType::Snapshot || (row.loaded() && core->localStamp() == generationStamp.local))) {
                return row;
            }
        }
        return currentRowAgain();
    }
    // A field of the current row, or of the row being edited.
    Q_ALWAYS_INLINE Variant fieldValue(int column) {
        if (editMode == EditMode::None) return value(currentRow(), column);
        if (!buffered[size_t(column)]) {
            buffer[size_t(column)] = value(rows[pos], column);
            buffered[size_t(column)] = true;
        }
        return buffer[size_t(column)];
    }
    // Copies into the edit buffer the fields it does not hold yet.
    void keepEditValues();
    // Brings the row up to date: loads it (table recordsets) or reads its
    // table columns again (dynasets).
    void refreshRow(int index);
    bool stale(const RsRow& row) const { return !row.loaded() || row.generation != generation; }
    // Probes the database's stamp; a new generation when it moved, unless
    // the rows read cannot have changed meanwhile (rowsUnchangedUntil).
    void syncGeneration() {
        const Stamp now = currentStamp(*core);
        if (now == generationStamp) return;
        if (!rowsUnchangedUntil(now)) ++generation;
        generationStamp = now;
        generationLogged = core->changes().position();
    }
    // Whether a write by this recordset can change only the row it wrote:
    // each row is a distinct row of one table.
    bool rowsDistinct() const;
    // Whether any column can be written to.
    bool hasWritableColumn() {
        if (writable < 0) {
            writable = std::any_of(columns.begin(), columns.end(), [](const RsColumn& c) { return c.source >= 0; });
        }
        return writable != 0;
    }
    // The rules of each column (those of read-only columns are all false).
    const std::vector<ColumnRule>& columnRules() {
        if (rules.size() != columns.size()) workOutRules();
        return rules;
    }
    // The Yes/No columns that can be written, in their order.
    const std::vector<int>& booleanColumns() {
        columnRules();
        return booleans;
    }
    void markDeleted(RsRow& row);
    // The columns' field types, for the store.
    std::vector<int> fieldTypes() const;
    // Reads every row of the select (snapshots and dynasets).
    void loadRows(SqlStatement& st);
    // Table recordsets: the rowids in the current order, read again.
    void loadMembership();
    // Table recordsets: the membership again when others changed the table.
    void checkMembership() {
        if (isTable()) checkTableMembership();
    }
    int positionOf(qint64 rowid);
    void goTo(int index) {
        pos = std::clamp(index, -1, size());
        if (type == RecordsetType::Snapshot || !atRow()) return;
        syncGeneration();
        if (stale(rows[size_t(pos)])) refreshRow(pos);
    }
    // After this recordset wrote: its view of the table is still current
    // when it was current before the write.
    void wrote(quint64 localBefore);

private:
    int writable = -1;  // hasWritableColumn, once known
    std::vector<ColumnRule> rules;
    std::vector<int> booleans;
    void workOutRules();
    // Whether the stamp moved from `generationStamp` to `now` by changes of
    // this connection alone, each of a row of another table, as its change
    // log tells: the rows of a dynaset of plain columns of one table are
    // then still what the table holds.
    bool rowsUnchangedUntil(const Stamp& now);
    [[noreturn]] void raiseClosed() const;
    RsRow& currentRowAgain();
    void checkTableMembership();
    // Brings the membership up to `now` from the change log: rows changed
    // in place, or added past the last one in rowid order. False when the
    // log cannot say, or the changes ask for the rows to be read again.
    bool followMembership(const Stamp& now);
};

}  // namespace kl::db
