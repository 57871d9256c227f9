#include "platform/db/NewRows.h"

#include "platform/base/ExactDecimal.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/SchemaEditor.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/SlotPlacement.h"
#include "platform/db/TranslationCache.h"
#include "platform/db/ValueRules.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace kl {

namespace {

// A text longer than its text field holds is refused (only a text field
// of a size counts: a recordset's column of the field holds that size).
Q_ALWAYS_INLINE void requireFits(const db::FieldInfo& f, const Variant& v) {
    if (f.type == dbType::Text && f.size > 0 && v.isString() && v.stringValue().size() > f.size)
        raiseDbError(dberr::FieldTooSmall);
}

using db::holdsNoData;
using db::place;

// The number a load's text most often holds, "[-]digits[.digits]" with at
// most 15 digits in all, as the field rules read it: the whole of its
// digits, or that whole divided once by the power of ten of its decimals,
// both exact doubles, so the one rounding of the division gives the double
// the decimal text stands for. Any other text (blanks, signs, exponents,
// more digits) is left to the rules' own reading.
std::optional<double> plainNumber(const QString& text) {
    const qsizetype n = text.size();
    if (n == 0 || n > 17) return std::nullopt;
    const char16_t* c = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype i = 0;
    const bool negative = c[0] == u'-';
    if (negative) ++i;
    qint64 digits = 0;
    int count = 0;
    int decimals = -1;
    for (; i < n; ++i) {
        if (c[i] >= u'0' && c[i] <= u'9') {
            digits = digits * 10 + (c[i] - u'0');
            ++count;
            if (decimals >= 0) ++decimals;
        } else if ((c[i] == u'.' || c[i] == u',') && decimals < 0 && count > 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    // A negative zero is left to the rules' reading, which tells its sign.
    if (count == 0 || count > 15 || decimals == 0 || (negative && digits == 0)) return std::nullopt;
    const std::optional<double> value = exactDecimal(quint64(digits), decimals > 0 ? decimals : 0);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

// A value a number field takes: by the field rules, but a text a load
// hands to the field (its file's figures) read at once when it is a plain
// number, and a whole number into a whole field without its reading as any
// value. The results are those of the rules, and so are their refusals.
Variant numberForField(const Variant& value, int type) {
    if (type >= dbType::Byte && type <= dbType::Double) {
        if (value.type() == Variant::Type::String) {
            if (const std::optional<double> number = plainNumber(value.stringValue()))
                return db::convertForField(Variant::fromDouble(*number), type);
        } else if (type <= dbType::Long &&
                   (value.type() == Variant::Type::Byte || value.type() == Variant::Type::Integer ||
                    value.type() == Variant::Type::Long)) {
            return db::wholeForField(value.numberValue(), type);
        }
    }
    return db::convertForField(value, type);
}

}  // namespace

NewRows::NewRows(Database& db, const QString& table) {
    if (!db.isOpen()) return;
    core_ = db.core();
    const db::TableInfo* info = core_->catalog().table(table.trimmed());
    if (!info) return;
    table_ = *info;
    const qsizetype count = table_->fields.size();
    buffer_.assign(size_t(count), Variant::null());
    refusesNull_.assign(size_t(count), false);
    for (int i = 0; i < int(count); ++i) {
        const db::FieldInfo& f = table_->fields[i];
        if (f.type == dbType::Boolean) booleans_.push_back(i);
        const bool refusesNull =
            std::any_of(table_->indexes.begin(), table_->indexes.end(),
                        [&](const db::IndexInfo& ix) { return ix.refusesNull() && ix.coversField(f.name); });
        refusesNull_[size_t(i)] = refusesNull;
        if (f.autoIncrement) counters_.push_back(i);
        if (f.required || refusesNull || (!f.allowZeroLength && db::isTextType(f.type))) ruled_.push_back(i);
    }
}

NewRows::~NewRows() {
    if (core_ && core_->isOpen() && insert_.valid())
        core_->translations().layerStatements().giveBack(std::move(insert_));
}

// Asked at every field set: the refusal apart, so that the question is
// answered where it is asked.
inline void NewRows::requireOpen() const {
    if (!core_ || !core_->isOpen()) [[unlikely]]
        refuseClosed();
}

void NewRows::refuseClosed() const {
    if (core_) core_->handle();
    raiseDbError(dberr::ObjectInvalid);
}

int NewRows::fieldIndex(QLatin1StringView name) const { return table_ ? table_->fieldIndex(QString(name)) : -1; }

void NewRows::fillDefaults() {
    for (const int c : booleans_) place(buffer_[size_t(c)], Variant(false));
    if (!defaultsKnown_) {
        for (int c = 0; c < int(table_->fields.size()); ++c) {
            const db::FieldInfo& f = table_->fields[c];
            if (f.defaultValue.isEmpty()) continue;
            const QString sql = db::SchemaEditor(*core_).defaultSql(f);
            if (sql.isEmpty()) continue;
            const bool repeatable =
                db::isRepeatable(sql) && !sql.contains(QLatin1String("SELECT"), Qt::CaseInsensitive);
            defaults_.push_back({c, db::StatementKey(QStringLiteral("SELECT ") + sql), repeatable, std::nullopt});
        }
        defaultsKnown_ = true;
    }
    for (Default& d : defaults_) {
        if (d.value) {
            place(buffer_[size_t(d.field)], *d.value);
            continue;
        }
        try {
            buffer_[size_t(d.field)] =
                db::convertForField(core_->translations().layerStatements().scalar(core_->handle(), d.select),
                                    table_->fields[d.field].type);
            if (d.repeatable) d.value = buffer_[size_t(d.field)];
        } catch (const AppError&) {
            // A default the engine could not evaluate leaves the field as it was.
        }
    }
}

void NewRows::addNew() {
    requireOpen();
    if (!table_) raiseDbError(dberr::ReadOnlyObject);
    for (Variant& v : buffer_) {
        if (!v.isNull()) place(v, Variant::null());
    }
    fillDefaults();
    adding_ = true;
}

void NewRows::setField(int index, const Variant& value) {
    requireOpen();
    if (!table_ || index < 0 || index >= int(buffer_.size())) raiseDbError(dberr::ItemNotFound);
    if (!adding_) raiseDbError(dberr::UpdateWithoutEdit);
    const db::FieldInfo& f = table_->fields[index];
    const int type = f.type;
    Variant& slot = buffer_[size_t(index)];
    if (type == 0 || db::holdsFieldType(value, type)) {
        requireFits(f, value);
        place(slot, value);
    } else {
        setConverted(slot, f, value);
    }
}

// A value not of its field's type, converted by the field rules; apart
// from setField so that a value taken as it is costs no more than that.
void NewRows::setConverted(Variant& slot, const db::FieldInfo& f, const Variant& value) {
    const int type = f.type;
    if (type >= dbType::Boolean && type <= dbType::Date) {
        place(slot, numberForField(value, type));
        return;
    }
    Variant converted = db::convertForField(value, type);
    requireFits(f, converted);
    place(slot, std::move(converted));
}

const Variant& NewRows::field(int index) const {
    requireOpen();
    if (!table_ || index < 0 || index >= int(buffer_.size())) raiseDbError(dberr::ItemNotFound);
    return buffer_[size_t(index)];
}

void NewRows::assignCounters() {
    for (const int c : counters_) {
        if (!buffer_[size_t(c)].isNull()) continue;
        const db::FieldInfo& f = table_->fields[c];
        if (!counterKnown_ || counterStamp_ != core_->localStamp()) {
            const Variant max =
                core_->translations().layerStatements().scalar(core_->handle(),
                                                               db::StatementKey(
                                                                   QStringLiteral("SELECT max(%1) FROM %2")
                                                                       .arg(db::quoteName(f.name),
                                                                            db::qualified(QStringLiteral("main"),
                                                                                          table_->name))));
            nextCounter_ = max.isNull() ? 1 : qint64(max.numberValue()) + 1;
        }
        buffer_[size_t(c)] = Variant::fromLong(qint32(nextCounter_));
        ++nextCounter_;
        counterKnown_ = true;
    }
}

void NewRows::checkRules() const {
    for (const int c : ruled_) {
        const db::FieldInfo& f = table_->fields[c];
        const Variant& v = buffer_[size_t(c)];
        if (v.isNull() || v.isEmpty()) {
            if (f.autoIncrement) continue;
            if (f.required) raiseDbError(dberr::RequiredField, table_->name + QLatin1Char('.') + f.name);
            if (refusesNull_[size_t(c)]) raiseDbError(dberr::NullInIndex);
        } else if (!f.allowZeroLength && db::isTextType(f.type) && v.isString() && v.stringValue().isEmpty()) {
            raiseDbError(dberr::ZeroLengthField, table_->name + QLatin1Char('.') + f.name);
        }
    }
}

// The text a recordset of the table writes its new rows with: the same
// statement, kept by the same pool.
QString NewRows::insertSql() const {
    QString sql;
    sql.reserve(40 + table_->fields.size() * 24);
    sql += u"INSERT INTO ";
    db::appendQualified(sql, QStringLiteral("main"), table_->name);
    sql += u" (";
    for (qsizetype k = 0; k < table_->fields.size(); ++k) {
        if (k > 0) sql += u", ";
        db::appendQuoted(sql, table_->fields[k].name);
    }
    sql += u") VALUES (";
    for (qsizetype k = 0; k < table_->fields.size(); ++k) sql += k > 0 ? u", ?" : u"?";
    sql += u')';
    return sql;
}

void NewRows::update() {
    requireOpen();
    if (!adding_) raiseDbError(dberr::UpdateWithoutEdit);
    assignCounters();
    checkRules();
    if (!insert_.valid())
        insert_ = core_->translations().layerStatements().take(core_->handle(), db::StatementKey(insertSql()));
    db::SqlStatement& insert = insert_.statement;
    for (size_t k = 0; k < buffer_.size(); ++k) insert.bindKept(int(k) + 1, buffer_[k]);
    insert.run();
    insert.reset();
    counterStamp_ = core_->localStamp();
    adding_ = false;
    // The row's texts are let go now, as a recordset lets go of its edit
    // buffer's, so that those it shares (a loader's fields) can take their
    // next values in place.
    for (Variant& v : buffer_) {
        if (!holdsNoData(v)) place(v, Variant::null());
    }
}

}  // namespace kl
