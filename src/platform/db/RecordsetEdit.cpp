// Editing of recordsets: AddNew / Edit / Update / Delete.

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetState.h"
#include "platform/db/SchemaEditor.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/SlotPlacement.h"
#include "platform/db/TranslationCache.h"
#include "platform/db/ValueRules.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace kl {

using db::RecordsetState;
using db::RsColumn;
using db::RsSource;

namespace {

using db::holdsNoData;
using db::place;

// Empties a slot (Null), or sets a Yes/No one, in place.
void placeNull(Variant& slot) {
    if (!holdsNoData(slot)) std::destroy_at(&slot);
    ::new (static_cast<void*>(&slot)) Variant(Variant::null());
}

void placeBoolean(Variant& slot, bool value) {
    if (!holdsNoData(slot)) std::destroy_at(&slot);
    ::new (static_cast<void*>(&slot)) Variant(value);
}

void requireUpdatable(RecordsetState& s) {
    if (s.readOnly || !s.hasWritableColumn()) raiseDbError(dberr::ReadOnlyObject);
}

const db::FieldInfo& fieldOf(const RecordsetState& s, const RsColumn& c) {
    return s.sources[c.source].info.fields[c.field];
}

// The field rules the engine checks when a row is saved.
void checkRules(RecordsetState& s, const RsSource& source, const QList<int>& which) {
    const std::vector<db::ColumnRule>& rules = s.columnRules();
    for (const int c : which) {
        const db::ColumnRule& rule = rules[size_t(c)];
        const Variant& v = s.buffer[c];
        if (v.isNull() || v.isEmpty()) {
            if (rule.counter) continue;
            if (rule.required)
                raiseDbError(dberr::RequiredField, source.info.name + QLatin1Char('.') + fieldOf(s, s.columns[c]).name);
            if (rule.refusesNull) raiseDbError(dberr::NullInIndex);
        } else if (rule.refusesEmpty && v.isString() && v.stringValue().isEmpty()) {
            raiseDbError(dberr::ZeroLengthField, source.info.name + QLatin1Char('.') + fieldOf(s, s.columns[c]).name);
        }
    }
}

int insertSource(const RecordsetState& s) {
    if (s.sources.size() == 1) return 0;
    for (size_t i = 0; i < s.columns.size(); ++i) {
        if (s.changed[i] && s.columns[i].source >= 0) return s.columns[i].source;
    }
    for (size_t k = 0; k < s.sources.size(); ++k) {
        if (s.sources[k].keyed()) return int(k);
    }
    raiseDbError(dberr::ReadOnlyObject);
}

// A counter takes one above the highest value, as long as nobody else wrote
// since this recordset last added a row.
void assignCounters(RecordsetState& s, RsSource& source) {
    s.columnRules();
    for (const int c : std::as_const(source.counterColumns)) {
        if (!s.buffer[c].isNull()) continue;
        const db::FieldInfo& f = fieldOf(s, s.columns[c]);
        if (!source.counterKnown || source.counterStamp != s.core->localStamp()) {
            const Variant max = s.core->translations()
                                    .layerStatements()
                                    .scalar(s.core->handle(),
                                            db::StatementKey(QStringLiteral("SELECT max(%1) FROM %2")
                                                                 .arg(db::quoteName(f.name),
                                                                      db::qualified(source.schema, source.info.name))));
            source.nextCounter = max.isNull() ? 1 : qint64(max.numberValue()) + 1;
        }
        s.buffer[c] = Variant::fromLong(qint32(source.nextCounter));
        ++source.nextCounter;
        source.counterKnown = true;
    }
}

// The text of a source's INSERT of all its columns. Written straight into
// one text: each recordset that adds a row writes it to find its statement.
QString insertSql(const RecordsetState& s, const RsSource& source) {
    QString sql;
    sql.reserve(40 + source.columns.size() * 24);
    sql += u"INSERT INTO ";
    db::appendQualified(sql, source.schema, source.info.name);
    sql += u" (";
    for (qsizetype k = 0; k < source.columns.size(); ++k) {
        if (k > 0) sql += u", ";
        db::appendQuoted(sql, s.columns[source.columns[k]].baseName);
    }
    sql += u") VALUES (";
    for (qsizetype k = 0; k < source.columns.size(); ++k) sql += k > 0 ? u", ?" : u"?";
    sql += u')';
    return sql;
}

db::SqlStatement& insertStatement(RecordsetState& s, RsSource& source) {
    if (!source.insert.valid())
        source.insert =
            s.core->translations().layerStatements().take(s.core->handle(), db::StatementKey(insertSql(s, source)));
    return source.insert.statement;
}

void insertRow(RecordsetState& s) {
    RsSource& source = s.sources[insertSource(s)];
    assignCounters(s, source);
    // Only the columns with a rule a value can break are looked at.
    checkRules(s, source, source.ruledColumns);
    // The statement is left reset after each use, a failing step included.
    db::SqlStatement& insert = insertStatement(s, source);
    const QList<int>& columns = source.columns;
    for (int k = 0; k < columns.size(); ++k) insert.bindKept(k + 1, s.buffer[columns[k]]);
    insert.run();
    insert.reset();
    const qint64 rowid = sqlite3_last_insert_rowid(s.core->handle());
    source.counterStamp = s.core->localStamp();

    db::RsRow row;
    row.rowid = rowid;
    if (s.rowidsAscending && !s.rows.empty() && rowid <= s.rows.back().rowid) s.rowidsAscending = false;
    if (s.isTable()) {
        // Read from the table when it is visited.
        s.rows.push_back(row);
        if (s.positionsValid) s.positionOfRowid.insert(rowid, s.size() - 1);
        s.lastModified = rowid;
        // A row added under an index belongs somewhere in its order.
        if (!s.indexColumns.isEmpty()) s.membershipStamp = db::Stamp{};
        return;
    }
    row.cells = s.store.addRow(s.buffer);
    row.generation = s.generation;
    s.rows.push_back(row);
    if (s.positionsValid) s.positionOfRowid.insert(rowid, s.size() - 1);
    s.lastModified = s.size() - 1;
}

void appendKeyCondition(QString& sql, const RecordsetState& s, const RsSource& source) {
    if (source.byRowid) {
        sql += u"rowid = ?";
        return;
    }
    for (qsizetype k = 0; k < source.keyColumns.size(); ++k) {
        if (k > 0) sql += u" AND ";
        db::appendQuoted(sql, s.columns[source.keyColumns[k]].baseName);
        sql += u" = ?";
    }
}

QString keyCondition(const RecordsetState& s, const RsSource& source) {
    QString sql;
    appendKeyCondition(sql, s, source);
    return sql;
}

// A value as it was read, bound to find the row and check that it still
// holds it: a text of ASCII straight from the row store (its bytes are what the text
// would be bound as), anything else through its Variant.
void bindRead(db::SqlStatement& st, int position, const RecordsetState& s, const db::RsRow& row, int column) {
    if (const auto ascii = s.store.asciiText(row.cells, column))
        st.bindAscii(position, *ascii);
    else
        st.bindKept(position, s.value(row, column));
}

void bindKey(const RecordsetState& s, db::SqlStatement& st, int first, const RsSource& source, const db::RsRow& row) {
    if (source.byRowid) {
        st.bind(first, Variant(row.rowid));
        return;
    }
    for (int k = 0; k < source.keyColumns.size(); ++k) bindRead(st, first + k, s, row, source.keyColumns[k]);
}

// Whether the value read can be compared with what is stored: a Single is
// read narrowed to a float, which a stored double need not equal.
bool comparable(const db::RsColumn& column) { return column.type != dbType::Single; }

// The source's columns that the edit changed, in their order. Written
// through the list's storage: an append per column is a call of Qt's own.
void changedOf(const RecordsetState& s, const RsSource& source, QList<int>& changed) {
    changed.clear();  // no longer shared with an update statement's list
    changed.resize(source.columns.size());
    int* out = changed.data();
    qsizetype count = 0;
    for (const int c : source.columns) {
        if (s.changed[c]) out[count++] = c;
    }
    changed.resize(count);
}

void updateRow(RecordsetState& s) {
    db::RsRow& row = s.rows[s.pos];
    // A row of several tables is written whole or not at all: a conflict
    // found on the second leaves the first as it was.
    int written = 0;
    for (const auto& source : s.sources) {
        if (std::any_of(source.columns.begin(), source.columns.end(), [&](int c) { return bool(s.changed[c]); }))
            ++written;
    }
    std::optional<db::Savepoint> insieme;
    if (written > 1) insieme.emplace(*s.core);
    for (auto& source : s.sources) {
        QList<int>& changed = s.changedColumns;
        changedOf(s, source, changed);
        if (changed.isEmpty()) continue;
        checkRules(s, source, changed);
        auto it = std::find_if(source.updates.begin(), source.updates.end(),
                               [&](const RsSource::Update& u) { return u.columns == changed; });
        if (it == source.updates.end()) {
            // The changed columns must still hold what was read: the row
            // changed meanwhile (another handle) is not overwritten.
            QString sql;
            sql.reserve(48 + changed.size() * 48);
            sql += u"UPDATE ";
            db::appendQualified(sql, source.schema, source.info.name);
            sql += u" SET ";
            for (qsizetype k = 0; k < changed.size(); ++k) {
                if (k > 0) sql += u", ";
                db::appendQuoted(sql, s.columns[changed[k]].baseName);
                sql += u" = ?";
            }
            sql += u" WHERE ";
            appendKeyCondition(sql, s, source);
            for (const int c : changed) {
                sql += u" AND ";
                if (comparable(s.columns[c])) {
                    db::appendQuoted(sql, s.columns[c].baseName);
                    sql += u" IS ?";
                } else {
                    sql += u"(? IS NULL OR 1)";
                }
            }
            source.updates.push_back(
                RsSource::Update{changed, s.core->translations().layerStatements().take(s.core->handle(),
                                                                                        db::StatementKey(sql))});
            it = source.updates.end() - 1;
        }
        db::SqlStatement& st = it->statement.statement;
        const int count = int(changed.size());
        for (int k = 0; k < count; ++k) st.bindKept(k + 1, s.buffer[changed[k]]);
        bindKey(s, st, count + 1, source, row);
        const int firstOriginal = count + 1 + (source.byRowid ? 1 : int(source.keyColumns.size()));
        for (int k = 0; k < count; ++k) bindRead(st, firstOriginal + k, s, row, changed[k]);
        st.run();
        const int updated = sqlite3_changes(s.core->handle());
        st.reset();
        if (updated == 0) raiseDbError(dberr::RowChangedSinceRead);
    }
    if (insieme) insieme->commit();
    for (size_t i = 0; i < s.columns.size(); ++i) {
        if (s.changed[i]) s.store.set(row.cells, int(i), s.buffer[i]);
    }
    row.generation = s.generation;
    s.lastModified = s.isTable() ? row.rowid : s.pos;
}

// The values a new row starts with: the defaults of its fields, False in a
// Yes/No field without one.
void fillDefaults(RecordsetState& s) {
    for (const int c : s.booleanColumns()) placeBoolean(s.buffer[size_t(c)], false);
    for (auto& source : s.sources) {
        if (!source.defaultsKnown) {
            for (const int c : source.columns) {
                const db::FieldInfo& f = fieldOf(s, s.columns[c]);
                if (f.defaultValue.isEmpty()) continue;
                const QString sql = db::SchemaEditor(*s.core).defaultSql(f);
                if (sql.isEmpty()) continue;
                const bool repeatable =
                    db::isRepeatable(sql) && !sql.contains(QLatin1String("SELECT"), Qt::CaseInsensitive);
                source.defaults.push_back(
                    {c, db::StatementKey(QStringLiteral("SELECT ") + sql), repeatable, std::nullopt});
            }
            source.defaultsKnown = true;
        }
        for (auto& d : source.defaults) {
            if (d.value) {
                place(s.buffer[d.column], *d.value);
                continue;
            }
            const db::FieldInfo& f = fieldOf(s, s.columns[d.column]);
            try {
                s.buffer[d.column] =
                    db::convertForField(s.core->translations().layerStatements().scalar(s.core->handle(), d.select),
                                        f.type);
                if (d.repeatable) d.value = s.buffer[d.column];
            } catch (const AppError&) {
                // A default the engine could not evaluate leaves the field Null.
            }
        }
    }
}

}  // namespace

void Recordset::addNew() {
    d->requireOpen();
    requireUpdatable(*d);
    // A field left from the row before is emptied in place.
    const size_t count = d->columns.size();
    d->buffer.resize(count);
    for (Variant& v : d->buffer) {
        if (!v.isNull()) placeNull(v);
    }
    if (d->buffered.size() == count && d->changed.size() == count) {
        std::fill(d->buffered.begin(), d->buffered.end(), quint8(true));
        std::fill(d->changed.begin(), d->changed.end(), quint8(false));
    } else {
        d->buffered.assign(count, true);
        d->changed.assign(count, false);
    }
    fillDefaults(*d);
    d->editMode = EditMode::Add;
}

void Recordset::edit() {
    d->requireOpen();
    requireUpdatable(*d);
    d->editMode = EditMode::None;
    const db::RsRow& row = d->current();
    // The values are copied as they are read; one beyond its type's range
    // fails here, as copying it would.
    d->store.requireInRange(row.cells);
    d->buffer.resize(d->columns.size());
    d->buffered.assign(d->columns.size(), false);
    d->changed.assign(d->columns.size(), false);
    d->editMode = EditMode::InProgress;
}

namespace {

// Puts a value into the edit buffer at the index of one of the recordset's
// fields, by the field's rules.
Q_ALWAYS_INLINE void assignField(RecordsetState& s, int index, const Variant& value) {
    if (s.editMode == EditMode::None) raiseDbError(dberr::UpdateWithoutEdit);
    const RsColumn& column = s.columns[index];
    if (column.source < 0) raiseDbError(dberr::FieldNotUpdatable);
    const auto requireFits = [&](const Variant& v) {
        if (column.type == dbType::Text && column.size > 0 && v.isString() && v.stringValue().size() > column.size)
            raiseDbError(dberr::FieldTooSmall);
    };
    // A value the field's type leaves as it is is stored without a converted copy.
    if (column.type == 0 || db::holdsFieldType(value, column.type)) {
        if (value.type() == Variant::Type::Double) {
            // The commonest: made afresh from its number, without Variant's
            // out-of-line copy.
            Variant& slot = s.buffer[index];
            const double number = value.doubleValue();
            if (!holdsNoData(slot)) std::destroy_at(&slot);
            ::new (static_cast<void*>(&slot)) Variant(number);
        } else {
            requireFits(value);
            place(s.buffer[index], value);
        }
    } else if (column.type >= dbType::Boolean && column.type <= dbType::Date) {
        // A Yes/No, number or date field: the converted value holds no text
        // or bytes, so once moved into the buffer it has nothing left to
        // release and is not destroyed (a call per member otherwise).
        alignas(Variant) std::byte raw[sizeof(Variant)];
        Variant* converted = ::new (static_cast<void*>(raw)) Variant(db::convertForField(value, column.type));
        Q_ASSERT(holdsNoData(*converted));
        place(s.buffer[index], std::move(*converted));
    } else {
        Variant converted = db::convertForField(value, column.type);
        requireFits(converted);
        place(s.buffer[index], std::move(converted));
    }
    s.buffered[index] = true;
    s.changed[index] = true;
}

}  // namespace

void Recordset::setField(QAnyStringView name, const Variant& value) {
    d->requireOpen();
    const int i = fieldIndex(name);
    if (i < 0) raiseDbError(dberr::ItemNotFound);
    assignField(*d, i, value);
}

void Recordset::setField(int index, const Variant& value) {
    d->requireOpen();
    if (index < 0 || index >= int(d->columns.size())) raiseDbError(dberr::ItemNotFound);
    assignField(*d, index, value);
}

void Recordset::update() {
    d->requireOpen();
    if (d->editMode == EditMode::None) raiseDbError(dberr::UpdateWithoutEdit);
    if (d->editMode == EditMode::Add) d->syncGeneration();  // the rows read, as they stand before the row is added
    const quint64 before = d->core->localStamp();
    if (d->editMode == EditMode::Add) {
        insertRow(*d);
    } else {
        d->current();
        updateRow(*d);
    }
    d->editMode = EditMode::None;
    d->wrote(before);
    // The edit buffer is not read again before the next AddNew or Edit: its
    // texts and bytes are let go now, so that those it shares (a loader's
    // fields) can take their next values in place.
    for (Variant& v : d->buffer) {
        if (!holdsNoData(v)) placeNull(v);
    }
}

void Recordset::cancelUpdate() {
    d->requireOpen();
    if (d->editMode == EditMode::None) raiseDbError(dberr::UpdateWithoutEdit);
    d->editMode = EditMode::None;
}

void Recordset::deleteRecord() {
    d->requireOpen();
    requireUpdatable(*d);
    d->editMode = EditMode::None;
    db::RsRow& row = d->current();
    RsSource* target = nullptr;
    for (const auto& c : d->columns) {
        if (c.source >= 0 && !target) target = &d->sources[c.source];
    }
    const quint64 before = d->core->localStamp();
    if (!target->remove.valid()) {
        target->remove =
            d->core->translations().layerStatements().take(d->core->handle(),
                                                           db::StatementKey(QStringLiteral("DELETE FROM %1 WHERE %2")
                                                                                .arg(db::qualified(target->schema,
                                                                                                   target->info.name),
                                                                                     keyCondition(*d, *target))));
    }
    db::SqlStatement& remove = target->remove.statement;
    remove.reset();
    bindKey(*d, remove, 1, *target, row);
    remove.run();
    remove.reset();
    d->markDeleted(row);
    d->wrote(before);
}

}  // namespace kl
