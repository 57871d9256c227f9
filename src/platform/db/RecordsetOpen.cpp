#include "platform/db/RecordsetOpen.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/JetSchema.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetState.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/SelectWords.h"
#include "platform/db/TranslationCache.h"
#include "platform/db/ValueRules.h"

#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace kl::db {

namespace {

const QString kRowidAlias = QStringLiteral("__kl_rowid0");

QString withRowid(const QString& sql) {
    const qsizetype at = afterLeadingSelect(sql);
    return sql.left(at) + QStringLiteral("rowid AS ") + kRowidAlias + QStringLiteral(", ") + sql.mid(at);
}

// The statement of a select, kept from an earlier opening of the same text
// when there is one (TranslationCache::selects).
PooledStatement prepare(DbCore& core, StatementKey select, const QStringList& names, const Parameters& parameters) {
    PooledStatement st = core.translations().selects().take(core.handle(), std::move(select));
    SqlRunner::bindParameters(st.statement, names, parameters);
    return st;
}

// "schema.table" in lower case, of the table a column comes from; empty
// for a computed column. Names of ASCII letters are lowered byte by byte.
// Columns mostly come from the table of the column before them, whose key
// is then given again.
class OriginKeys {
public:
    explicit OriginKeys(const SqlStatement& st) : st_(st) {}

    QString of(int i) {
        const char* table = sqlite3_column_table_name(st_.handle(), i);
        if (!table || !*table) return QString();
        const char* schema = sqlite3_column_database_name(st_.handle(), i);
        if (!schema) schema = "";
        if (lastTable_ && std::strcmp(table, lastTable_) == 0 && std::strcmp(schema, lastSchema_) == 0) return last_;
        last_ = keyOf(schema, table);
        lastSchema_ = schema;
        lastTable_ = table;
        return last_;
    }

private:
    static QString keyOf(const char* schema, const char* table) {
        const size_t schemaSize = std::strlen(schema);
        const size_t tableSize = std::strlen(table);
        QString key(qsizetype(schemaSize + 1 + tableSize), Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(key.data());
        const auto put = [&out](const char* p, size_t n) {
            for (size_t k = 0; k < n; ++k) {
                const uchar c = uchar(p[k]);
                if (c >= 0x80) return false;
                *out++ = c >= 'A' && c <= 'Z' ? char16_t(c - 'A' + 'a') : char16_t(c);
            }
            return true;
        };
        bool ascii = put(schema, schemaSize);
        if (ascii) *out++ = u'.';
        ascii = ascii && put(table, tableSize);
        if (ascii) return key;
        return QString::fromUtf8(QByteArray(schema) + '.' + table).toLower();
    }

    const SqlStatement& st_;
    const char* lastSchema_ = nullptr;
    const char* lastTable_ = nullptr;
    QString last_;
};

// The only table the columns from `first` on come from, or empty.
QString singleOrigin(const SqlStatement& st, int first = 0) {
    OriginKeys keys(st);
    QString found;
    for (int i = first; i < st.columnCount(); ++i) {
        const QString key = keys.of(i);
        if (key.isEmpty()) continue;
        if (!found.isEmpty() && key != found) return QString();
        found = key;
    }
    return found;
}

// The type the translation gives a computed column where SQLite would lose
// it: dates, Currency, Yes/No, and Double (a difference of dates SQLite
// holds as a whole number). Other numbers and texts come back as SQLite
// holds them.
int computedType(const QStringList& types, int column) {
    if (column < 0 || column >= types.size()) return 0;
    const int t = typeFromCanonical(types[column]);
    return t == dbType::Date || t == dbType::Currency || t == dbType::Boolean || t == dbType::Double ? t : 0;
}

// Where a column comes from: its table in the catalogue of its file and its
// field there; no table for a computed column or a table the catalogue lacks.
struct ColumnOrigin {
    const TableInfo* table = nullptr;
    int field = -1;
};

// TableInfo::fieldIndex of a column's name as SQLite gives it. A name of
// ASCII characters is compared with the fields' names in place, as the
// names of two fields alike ignoring case are of the same length.
int fieldIndexOf(const TableInfo& table, const char* origin) {
    if (!origin) return table.fieldIndex(QString());
    const size_t size = std::strlen(origin);
    if (std::any_of(origin, origin + size, [](char c) { return uchar(c) >= 0x80; }))
        return table.fieldIndex(QString::fromUtf8(origin, qsizetype(size)));
    const auto lowered = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    QString name;  // made for a field named beyond ASCII
    for (int i = 0; i < table.fields.size(); ++i) {
        const QString& field = table.fields[i].name;
        if (field.size() != qsizetype(size)) continue;
        bool alike = true;
        for (qsizetype k = 0; alike && k < field.size(); ++k) {
            const char16_t c = field[k].unicode();
            if (c >= 0x80) {
                if (name.isNull()) name = QString::fromLatin1(origin, qsizetype(size));
                alike = sameName(field, name);
                break;
            }
            alike = lowered(c) == lowered(char16_t(uchar(origin[k])));
        }
        if (alike) return i;
    }
    return -1;
}

// The origins of the columns from `first` on. The table is looked up once
// for a run of columns of the same table, as columns mostly come.
std::vector<ColumnOrigin> originsOf(const SqlStatement& st, int first, const JetSchema& schema) {
    std::vector<ColumnOrigin> origins(size_t(std::max(st.columnCount(), 0)));
    const char* lastSchema = nullptr;
    const char* lastTable = nullptr;
    const TableInfo* table = nullptr;
    for (int i = first; i < st.columnCount(); ++i) {
        const char* tableName = sqlite3_column_table_name(st.handle(), i);
        if (!tableName || !*tableName) continue;
        const char* schemaName = sqlite3_column_database_name(st.handle(), i);
        if (!schemaName) schemaName = "";
        if (!lastTable || std::strcmp(tableName, lastTable) != 0 || std::strcmp(schemaName, lastSchema) != 0) {
            const QString schemaText = QString::fromUtf8(schemaName);
            const Catalog* c = schema.catalogOf(schemaText.isEmpty() ? QStringLiteral("main") : schemaText);
            table = c ? c->table(QString::fromUtf8(tableName)) : nullptr;
            lastSchema = schemaName;
            lastTable = tableName;
        }
        if (!table) continue;
        origins[size_t(i)] = ColumnOrigin{table, fieldIndexOf(*table, sqlite3_column_origin_name(st.handle(), i))};
    }
    return origins;
}

void describeColumns(RecordsetState& s, const SqlStatement& st, int first, const std::vector<ColumnOrigin>& origins,
                     const QStringList& types) {
    const QStringList known = st.columnCount() - first == types.size() ? types : QStringList();
    for (int i = first; i < st.columnCount(); ++i) {
        RsColumn c;
        c.name = st.columnName(i);
        c.statementIndex = i;
        const ColumnOrigin& origin = origins[size_t(i)];
        if (origin.field >= 0) {
            const FieldInfo& f = origin.table->fields[origin.field];
            c.type = f.type;
            c.size = f.type == dbType::Text ? f.size : fixedSize(f.type);
        } else if (const int t = computedType(known, i - first); t != 0) {
            c.type = t;
            c.size = fixedSize(t);
        } else if (const int t = typeFromDeclared(st.declaredType(i), &c.size); t != 0) {
            c.type = t;
        }
        s.columns.push_back(c);
    }
}

// The tables the columns can be written to, and how each row of them is
// found again: by the rowid returned beside the rows, or by the table's key.
void keyBySources(RecordsetState& s, const SqlStatement& st, const std::vector<ColumnOrigin>& origins) {
    // The sources by "schema.table" in lower case, few enough to be searched in turn.
    std::vector<std::pair<QString, int>> sourceOf;
    OriginKeys keys(st);
    for (int i = 0; i < int(s.columns.size()); ++i) {
        const int at = s.columns[i].statementIndex;
        const QString key = keys.of(at);
        if (key.isEmpty()) continue;
        auto known = std::find_if(sourceOf.begin(), sourceOf.end(), [&](const auto& p) { return p.first == key; });
        if (known == sourceOf.end()) {
            const TableInfo* t = origins[size_t(at)].table;
            if (!t) continue;
            RsSource source;
            source.schema = st.originSchema(at);
            source.info = *t;
            sourceOf.emplace_back(key, int(s.sources.size()));
            known = sourceOf.end() - 1;
            s.sources.push_back(std::move(source));
        }
        const int index = known->second;
        RsSource& source = s.sources[index];
        const int field = origins[size_t(at)].field;
        if (field < 0) continue;
        s.columns[i].source = index;
        s.columns[i].field = field;
        s.columns[i].baseName = std::as_const(source.info.fields)[field].name;
        source.columns << i;
    }
    for (auto& source : s.sources) {
        QSet<int> seen;
        bool ambiguous = false;
        for (const int c : source.columns) {
            ambiguous = ambiguous || seen.contains(s.columns[c].field);
            seen.insert(s.columns[c].field);
        }
        if (!ambiguous && s.rowidFirst && s.sources.size() == 1) {
            source.byRowid = true;
            continue;
        }
        const IndexInfo* key = source.info.primaryIndex();
        for (const auto& ix : source.info.indexes) {
            if (!key && ix.unique) key = &ix;
        }
        if (!ambiguous && key) {
            for (const auto& kc : key->columns) {
                for (const int c : source.columns) {
                    if (sameName(s.columns[c].baseName, kc.name)) source.keyColumns << c;
                }
            }
            if (source.keyColumns.size() != key->columns.size()) source.keyColumns.clear();
        }
        if (!source.keyed()) {
            for (const int c : source.columns) s.columns[c].source = -1;
            source.columns.clear();
        }
    }
}

std::unique_ptr<Recordset> openTable(const std::shared_ptr<DbCore>& core, const TableInfo& table) {
    auto s = std::make_unique<RecordsetState>();
    s->core = core;
    s->type = RecordsetType::Table;
    RsSource source;
    source.schema = QStringLiteral("main");
    source.info = table;
    source.byRowid = true;
    for (int i = 0; i < table.fields.size(); ++i) {
        const FieldInfo& f = table.fields[i];
        s->columns.push_back(
            RsColumn{f.name, f.type, f.type == dbType::Text ? f.size : fixedSize(f.type), 0, i, f.name, i});
        source.columns << i;
    }
    s->sources.push_back(std::move(source));
    s->rowidTable = core->changes().tableId(QStringLiteral("main"), table.name);
    s->loadMembership();
    s->goTo(s->rows.empty() ? -1 : 0);
    return std::make_unique<Recordset>(std::move(s));
}

std::unique_ptr<Recordset> openSelect(const std::shared_ptr<DbCore>& core, const StatementKey& select,
                                      const QStringList& names, const Parameters& parameters, RecordsetType type,
                                      bool readOnly, bool rowidFirst, const QStringList& types = {}) {
    auto s = std::make_unique<RecordsetState>();
    s->core = core;
    s->type = type == RecordsetType::Dynaset ? RecordsetType::Dynaset : RecordsetType::Snapshot;
    s->readOnly = readOnly || s->type == RecordsetType::Snapshot;
    s->parameterNames = names;
    s->parameters = parameters;
    JetSchema schema(*core);
    PooledStatement taken;
    if (s->type == RecordsetType::Dynaset && !rowidFirst && rowPerTableRow(select.text)) {
        // Rows of one table are found again by the rowid returned beside
        // them; joined tables make a bare rowid ambiguous, and their rows are
        // then found by their tables' keys.
        try {
            PooledStatement withKey = prepare(*core, StatementKey(withRowid(select.text)), names, parameters);
            if (!singleOrigin(withKey.statement, 1).isEmpty()) {
                taken = std::move(withKey);
                rowidFirst = true;
            } else {
                core->translations().selects().giveBack(std::move(withKey));
            }
        } catch (const AppError&) {
        }
    }
    if (!taken.valid()) taken = prepare(*core, select, names, parameters);
    SqlStatement& st = taken.statement;
    s->selectSql = taken.key.text;
    s->rowidFirst = rowidFirst;
    if (rowidFirst) {
        // The rowids are those of the one table the columns come from.
        for (int i = 1; i < st.columnCount() && s->rowidTable < 0; ++i) {
            if (!st.originTable(i).isEmpty())
                s->rowidTable = core->changes().tableId(st.originSchema(i), st.originTable(i));
        }
    }
    const int first = rowidFirst ? 1 : 0;
    const std::vector<ColumnOrigin> origins = originsOf(st, first, schema);
    describeColumns(*s, st, first, origins, types);
    if (s->type == RecordsetType::Dynaset && !s->readOnly) keyBySources(*s, st, origins);
    s->loadRows(st);
    core->translations().selects().giveBack(std::move(taken));
    return std::make_unique<Recordset>(std::move(s));
}

}  // namespace

bool isBareName(QStringView source) {
    // As the pattern's end of text: a closing line feed is passed over.
    if (source.endsWith(u'\n')) source.chop(1);
    if (source.size() >= 3 && source.front() == u'[' && source.back() == u']' &&
        !source.mid(1, source.size() - 2).contains(u']'))
        return true;
    const auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    return !source.isEmpty() && std::none_of(source.begin(), source.end(), blank);
}

std::unique_ptr<Recordset> openTranslated(const std::shared_ptr<DbCore>& core, const jet::Translation& t,
                                          RecordsetType type, int options, const Parameters& parameters,
                                          const StatementKey* select) {
    if (t.kind != jet::StatementKind::Select || type == RecordsetType::Table) raiseDbError(dberr::InvalidOperation);
    try {
        const bool known = select && !select->text.isNull();
        return openSelect(core, known ? *select : StatementKey(t.sql), t.parameters, parameters, type,
                          (options & ReadOnly) != 0, false, t.columnTypes);
    } catch (AppError& e) {
        e.addDetail(SqlRunner::translationLine(t.sql));
        throw;
    }
}

std::unique_ptr<Recordset> openRecordsetOn(const std::shared_ptr<DbCore>& core, const QString& source,
                                           RecordsetType type, int options, const Parameters& parameters) {
    core->handle();
    const QString name = source.trimmed();
    if (const TableInfo* table = core->catalog().table(name)) {
        if (type == RecordsetType::Default || type == RecordsetType::Table) return openTable(core, *table);
        const bool dynaset = type == RecordsetType::Dynaset;
        const QString sql = QStringLiteral("SELECT ") +
                            (dynaset ? QStringLiteral("rowid AS ") + kRowidAlias + QStringLiteral(", ") : QString()) +
                            QStringLiteral("* FROM ") + qualified(QStringLiteral("main"), table->name);
        return openSelect(core, StatementKey(sql), {}, {}, type, (options & ReadOnly) != 0, dynaset);
    }
    if (type == RecordsetType::Table) raiseDbError(dberr::InvalidOperation);
    if (type == RecordsetType::Default) type = RecordsetType::Dynaset;
    SqlRunner runner(*core);
    if (const QueryInfo* query = core->catalog().query(name)) {
        StatementKey select;
        const jet::Translation t = runner.translate(query->sql, &select);
        try {
            return openTranslated(core, t, type, options, parameters, &select);
        } catch (AppError& e) {
            e.addDetail(SqlRunner::writtenLine(query->sql));
            throw;
        }
    }
    if (isBareName(name)) raiseDbError(dberr::InputTableNotFound, name);
    StatementKey select;
    const jet::Translation t = runner.translate(source, &select);
    try {
        return openTranslated(core, t, type, options, parameters, &select);
    } catch (AppError& e) {
        e.addDetail(SqlRunner::writtenLine(source));
        throw;
    }
}

}  // namespace kl::db
