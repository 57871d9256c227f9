#include "platform/db/RecordsetState.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/FindPlan.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/TranslationCache.h"

#include <algorithm>

namespace kl::db {

bool RsSource::refusesNull(const FieldInfo& f) const {
    return std::any_of(info.indexes.begin(), info.indexes.end(),
                       [&](const IndexInfo& ix) { return ix.refusesNull() && ix.coversField(f.name); });
}

RecordsetState::RecordsetState() = default;
RecordsetState::~RecordsetState() { giveBackStatements(); }

void RecordsetState::giveBackStatements() noexcept {
    if (!core || !core->isOpen()) return;
    StatementPool& pool = core->translations().layerStatements();
    pool.giveBack(std::move(rowLoad));
    for (RsSource& source : sources) {
        pool.giveBack(std::move(source.reload));
        pool.giveBack(std::move(source.insert));
        for (RsSource::Update& update : source.updates) pool.giveBack(std::move(update.statement));
        pool.giveBack(std::move(source.remove));
    }
}

void RecordsetState::raiseClosed() const {
    if (!open) raiseDbError(dberr::ObjectInvalid);
    core->handle();
    raiseDbError(dberr::ObjectInvalid);
}

RsRow& RecordsetState::current() {
    requireOpen();
    return currentRow();
}

RsRow& RecordsetState::currentRowAgain() {
    if (!atRow()) raiseDbError(dberr::NoCurrentRecord);
    RsRow& row = rows[pos];
    if (type != RecordsetType::Snapshot) {
        if (!row.loaded()) {
            syncGeneration();
            refreshRow(pos);
        } else if (core->localStamp() != generationStamp.local) {
            syncGeneration();
            if (stale(row)) refreshRow(pos);
        }
    }
    if (row.deleted) raiseDbError(dberr::RecordDeleted);
    return row;
}

void RecordsetState::keepEditValues() {
    if (editMode != EditMode::InProgress || !atRow() || !rows[pos].loaded()) return;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (buffered[i]) continue;
        buffer[i] = value(rows[pos], int(i));
        buffered[i] = true;
    }
}

void RecordsetState::refreshRow(int index) {
    keepEditValues();
    RsRow& row = rows[index];
    if (isTable()) {
        if (!rowLoad.valid()) {
            QStringList names;
            for (const auto& c : columns) names << quoteName(c.baseName);
            rowLoad =
                core->translations()
                    .layerStatements()
                    .take(core->handle(), StatementKey(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                                           .arg(names.join(QStringLiteral(", ")),
                                                                qualified(sources[0].schema, sources[0].info.name))));
        }
        SqlStatement& load = rowLoad.statement;
        load.reset();
        load.bind(1, Variant(row.rowid));
        if (load.step()) {
            if (!row.loaded()) {
                row.cells = store.addRow(load.handle(), 0);
            } else {
                for (size_t i = 0; i < columns.size(); ++i)
                    store.setFromStatement(row.cells, int(i), load.handle(), int(i));
            }
        } else {
            markDeleted(row);
        }
        load.reset();
    } else if (type == RecordsetType::Dynaset && row.loaded()) {
        for (auto& source : sources) {
            if (!source.keyed() || source.columns.isEmpty()) continue;
            if (!source.reload.valid()) {
                QStringList names, keys;
                for (const int c : source.columns) names << quoteName(columns[c].baseName);
                if (source.byRowid) {
                    keys << QStringLiteral("rowid = ?");
                } else {
                    for (const int c : source.keyColumns)
                        keys << quoteName(columns[c].baseName) + QStringLiteral(" = ?");
                }
                source.reload =
                    core->translations().layerStatements().take(core->handle(),
                                                                StatementKey(
                                                                    QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                                                        .arg(names.join(QStringLiteral(", ")),
                                                                             qualified(source.schema, source.info.name),
                                                                             keys.join(QStringLiteral(" AND ")))));
            }
            SqlStatement& reload = source.reload.statement;
            reload.reset();
            if (source.byRowid) {
                reload.bind(1, Variant(row.rowid));
            } else {
                for (int k = 0; k < source.keyColumns.size(); ++k) reload.bind(k + 1, value(row, source.keyColumns[k]));
            }
            if (reload.step()) {
                for (int k = 0; k < source.columns.size(); ++k) {
                    const int c = source.columns[k];
                    store.setFromStatement(row.cells, c, reload.handle(), k);
                }
            } else {
                markDeleted(row);
            }
            reload.reset();
        }
    }
    row.generation = generation;
}

std::vector<int> RecordsetState::fieldTypes() const {
    std::vector<int> types;
    types.reserve(columns.size());
    for (const auto& c : columns) types.push_back(c.type);
    return types;
}

void RecordsetState::workOutRules() {
    rules.assign(columns.size(), ColumnRule{});
    for (size_t i = 0; i < columns.size(); ++i) {
        const RsColumn& c = columns[i];
        ColumnRule& r = rules[i];
        if (c.source < 0) continue;
        r.boolean = c.type == dbType::Boolean;
        const RsSource& source = sources[size_t(c.source)];
        const FieldInfo& f = source.info.fields[c.field];
        r.counter = f.autoIncrement;
        r.required = f.required;
        r.refusesNull = source.refusesNull(f);
        r.refusesEmpty = !f.allowZeroLength && isTextType(f.type);
    }
    booleans.clear();
    for (size_t i = 0; i < columns.size(); ++i) {
        if (rules[i].boolean) booleans.push_back(int(i));
    }
    for (RsSource& source : sources) {
        source.counterColumns.clear();
        source.ruledColumns.clear();
        for (const int c : std::as_const(source.columns)) {
            const ColumnRule& r = rules[size_t(c)];
            if (r.counter) source.counterColumns << c;
            if (r.required || r.refusesNull || r.refusesEmpty) source.ruledColumns << c;
        }
    }
}

bool RecordsetState::rowsDistinct() const {
    return isTable() || (rowidFirst && sources.size() == 1 && sources[0].byRowid);
}

void RecordsetState::markDeleted(RsRow& row) {
    if (row.deleted) return;
    row.deleted = true;
    ++deletedRows;
}

void RecordsetState::loadRows(SqlStatement& st) {
    keepEditValues();
    const Stamp stamp = currentStamp(*core);
    rows.clear();
    deletedRows = 0;
    findPlans.clear();
    positionsValid = false;
    store = RowStore(fieldTypes());
    ++generation;
    generationStamp = stamp;
    generationLogged = core->changes().position();
    loadStamp = stamp;
    rowidsAscending = rowidFirst;
    qint64 lastRowid = 0;
    // The columns follow the rowid, when there is one, in their order.
    const int first = rowidFirst ? 1 : 0;
    for (size_t i = 0; i < columns.size(); ++i) Q_ASSERT(columns[i].statementIndex == first + int(i));
    while (st.step()) {
        RsRow row;
        row.cells = store.addRow(st.handle(), first);
        if (rowidFirst) {
            row.rowid = st.int64(0);
            if (!rows.empty() && row.rowid <= lastRowid) rowidsAscending = false;
            lastRowid = row.rowid;
        }
        row.generation = generation;
        rows.push_back(row);
    }
    pos = rows.empty() ? -1 : 0;
}

void RecordsetState::loadMembership() {
    keepEditValues();
    QStringList order;
    for (const auto& c : indexColumns)
        order << quoteName(c.name) + (c.descending ? QStringLiteral(" DESC") : QString());
    order << QStringLiteral("rowid");
    SqlStatement st(core->handle(),
                    QStringLiteral("SELECT rowid FROM %1 ORDER BY %2")
                        .arg(qualified(sources[0].schema, sources[0].info.name), order.join(QStringLiteral(", "))));
    rows.clear();
    deletedRows = 0;
    findPlans.clear();
    store = RowStore(fieldTypes());
    rowidsAscending = true;
    while (st.step()) {
        RsRow row;
        row.rowid = st.int64(0);
        if (!rows.empty() && row.rowid <= rows.back().rowid) rowidsAscending = false;
        rows.push_back(row);
    }
    positionsValid = false;
    membershipStamp = currentStamp(*core);
    membershipLogged = core->changes().position();
    ++generation;
    generationStamp = membershipStamp;
    generationLogged = membershipLogged;
    loadStamp = membershipStamp;
}

bool RecordsetState::followMembership(const Stamp& now) {
    if (now.version != membershipStamp.version || rowidTable < 0) return false;
    const auto changes = core->changes().since(membershipLogged);
    if (!changes) return false;
    for (const RowChangeLog::Change& c : *changes) {
        if (c.table != rowidTable) continue;
        // In index order a changed or added row may move; a deleted row
        // leaves a gap in the positions.
        if (!indexColumns.isEmpty() || c.op == RowChangeLog::Op::Delete) return false;
        if (c.op == RowChangeLog::Op::Update) continue;
        if (!rows.empty() && c.rowid <= rows.back().rowid) return false;
        RsRow row;
        row.rowid = c.rowid;
        rows.push_back(row);
        if (positionsValid) positionOfRowid.insert(c.rowid, size() - 1);
    }
    membershipStamp = now;
    membershipLogged = core->changes().position();
    return true;
}

void RecordsetState::checkTableMembership() {
    const Stamp now = currentStamp(*core);
    if (now == membershipStamp || followMembership(now)) return;
    const bool hadRow = atRow();
    const qint64 rowid = hadRow ? rows[pos].rowid : 0;
    const bool wasEof = pos >= size();
    const int oldPos = pos;
    loadMembership();
    if (hadRow) {
        const int found = positionOf(rowid);
        pos = found >= 0 ? found : std::min(oldPos, size());
    } else {
        pos = wasEof ? size() : -1;
    }
}

int RecordsetState::positionOf(qint64 rowid) {
    if (rowidsAscending) {
        int lo = 0, hi = size();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (rows[mid].rowid < rowid) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo < size() && rows[lo].rowid == rowid ? lo : -1;
    }
    if (!positionsValid) {
        positionOfRowid.clear();
        positionOfRowid.reserve(size());
        for (int i = 0; i < size(); ++i) positionOfRowid.insert(rows[i].rowid, i);
        positionsValid = true;
    }
    return positionOfRowid.value(rowid, -1);
}

void RecordsetState::wrote(quint64 localBefore) {
    const quint64 now = core->localStamp();
    if (membershipStamp.local == localBefore) {
        membershipStamp.local = now;
        membershipLogged = core->changes().position();
    }
    if (generationStamp.local != localBefore) return;
    // Rows that repeat a row of a joined table show the change only when
    // read again.
    if (!rowsDistinct()) ++generation;
    generationStamp.local = now;
    generationLogged = core->changes().position();
}

bool RecordsetState::rowsUnchangedUntil(const Stamp& now) {
    if (type != RecordsetType::Dynaset || rowidTable < 0 || !rowsDistinct() || now.version != generationStamp.version)
        return false;
    if (std::any_of(columns.begin(), columns.end(), [](const RsColumn& c) { return c.source != 0; })) return false;
    const auto changes = core->changes().since(generationLogged);
    // Every change of the stamp is a row the log names (none of the
    // catalogue's, which the log does not tell).
    if (!changes || quint64(changes->size()) != now.local - generationStamp.local) return false;
    return std::none_of(changes->begin(), changes->end(),
                        [&](const RowChangeLog::Change& c) { return c.table == rowidTable; });
}

}  // namespace kl::db
