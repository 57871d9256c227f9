#include "platform/db/FieldRules.h"

#include "platform/base/Concatenated.h"
#include "platform/db/CurrencyRounding.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/SchemaEditor.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/SimpleWrites.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/SqliteErrors.h"
#include "platform/db/TranslationCache.h"
#include "platform/db/ValueRules.h"
#include "platform/jetsql/SqlValues.h"

#include <QVarLengthArray>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <utility>

namespace kl::db {

struct FieldRules::Field {
    FieldInfo info;
    QString qualifiedName;  // Table.Field, as 3314 and 3315 name it
    bool refusesNull = false;
    std::optional<std::pair<double, double>> wholeRange;
    QString counterSql;  // the next counter value, for a counter
    SqlStatement counter;

    bool hasChecks() const;
    bool converts() const;
};

struct FieldRules::Table {
    std::vector<int> ids;     // per field, in field order
    std::vector<bool> ruled;  // the field has checks, conversions or a counter
    QStringList defaults;     // per field: what an INSERT that does not name it writes
    // Per field: its default passes the rules as it is, so that an INSERT
    // that does not name it leaves it to the column's own DEFAULT.
    std::vector<bool> defaultStands;
    // The positions of the fields whose default does not stand, in order.
    std::vector<int> defaultFalls;
    QStringList quotedNames;     // per field
    QStringList names;           // per field, as defined
    QHash<QString, int> byName;  // field positions by case-folded name
    // The positions by the names as defined, which statements mostly write:
    // slots of an open-addressed table (-1 empty), found without folding
    // and without QHash's hashing of a whole QString.
    std::vector<int> byDefinedName;
    // Per field: where its name may stand without brackets, asked only of
    // the names the simple writes use (empty until then).
    mutable std::vector<std::optional<BareName>> bareUse;
    bool anyRuled = false;
    // The last table name written without brackets in a simple write, and
    // whether it is a reserved word.
    mutable QString bareName;
    mutable bool bareNameReserved = false;
    // The names last asked for their positions (fieldPositions), one list
    // per use, and what fieldPosition gave each: a program's loop writes
    // the same columns statement after statement.
    struct Asked {
        BareName use = BareName::Refused;
        QString names;                // one after the other
        std::vector<qsizetype> ends;  // where each ends in `names`
        std::vector<char> bare;
        std::vector<int> positions;
    };
    mutable Asked asked[2];

    static size_t hashOf(QStringView name) {
        size_t h = 2166136261u;
        for (const QChar c : name) h = (h ^ c.unicode()) * 16777619u;
        return h;
    }
    void addDefinedName(const QString& name, int position) {
        const size_t mask = byDefinedName.size() - 1;
        for (size_t slot = hashOf(name) & mask;; slot = (slot + 1) & mask) {
            if (byDefinedName[slot] < 0) {
                byDefinedName[slot] = position;
                return;
            }
        }
    }
    // The position of the field of that name, letter case aside; -1 when
    // the table has none.
    int fieldIndex(QStringView name) const {
        const size_t mask = byDefinedName.size() - 1;
        for (size_t slot = hashOf(name) & mask; byDefinedName[slot] >= 0; slot = (slot + 1) & mask) {
            if (names[byDefinedName[slot]] == name) return byDefinedName[slot];
        }
        return byName.value(name.toString().toCaseFolded(), -1);
    }
};

namespace {

const QString kSource = QStringLiteral("\"__kl_src\"");
const QString kNew = QStringLiteral("\"__kl_new\"");
// SQLite takes at most 127 arguments in a call: the checks of a row are
// asked in calls of fewer.
constexpr int kArgumentsPerCall = 120;

std::optional<std::pair<double, double>> wholeRangeOf(int type) {
    switch (type) {
    case dbType::Byte: return std::make_pair(0.0, 255.0);
    case dbType::Integer: return std::make_pair(-32768.0, 32767.0);
    case dbType::Long: return std::make_pair(-2147483648.0, 2147483647.0);
    default: return std::nullopt;
    }
}

}  // namespace

bool FieldRules::Field::converts() const {
    if (info.autoIncrement) return false;
    switch (info.type) {
    case dbType::Byte:
    case dbType::Integer:
    case dbType::Long:
    case dbType::Boolean:
    case dbType::Currency:
    case dbType::Single:
    case dbType::Double:
    case dbType::Date: return true;
    default: return false;
    }
}

bool FieldRules::Field::hasChecks() const {
    if (!info.autoIncrement && (info.required || refusesNull)) return true;
    if (isTextType(info.type)) return !info.allowZeroLength || (info.type == dbType::Text && info.size > 0);
    return info.type != dbType::Binary && info.type != dbType::LongBinary;
}

// The rule functions: what the triggers of the engine's rules would see of
// a written value, checked and converted in C++.
struct FieldRuleFunctions {
    // A value as the field's column holds it. A field of numbers reads a
    // text that is a number as that number, and a real with a whole value
    // as a whole number (the column's numeric affinity); a text field reads
    // a number as its text when it compares it.
    class ColumnValue {
    public:
        ColumnValue(sqlite3_value* v, const FieldInfo& f) : value_(v) {
            type_ = sqlite3_value_type(v);
            if (isTextType(f.type)) return;
            if (type_ == SQLITE_TEXT) {
                copy_ = sqlite3_value_dup(v);
                if (!copy_) throw std::bad_alloc();
                value_ = copy_;
                type_ = sqlite3_value_numeric_type(copy_);
            }
            if (type_ == SQLITE_FLOAT) {
                const double r = sqlite3_value_double(value_);
                const qint64 i = wholeOf(r);
                if (double(i) == r && i > std::numeric_limits<qint64>::min() &&
                    i < std::numeric_limits<qint64>::max()) {
                    whole_ = i;
                    type_ = SQLITE_INTEGER;
                }
            }
        }
        ~ColumnValue() { sqlite3_value_free(copy_); }
        ColumnValue(const ColumnValue&) = delete;
        ColumnValue& operator=(const ColumnValue&) = delete;

        int type() const { return type_; }
        bool isNull() const { return type_ == SQLITE_NULL; }
        qint64 integer() const { return whole_ ? *whole_ : sqlite3_value_int64(value_); }
        double real() const { return whole_ ? double(*whole_) : sqlite3_value_double(value_); }
        // SQL's length(): characters of a text (or of a number's text),
        // bytes of a blob.
        qint64 length() const {
            if (type_ == SQLITE_BLOB) return sqlite3_value_bytes(value_);
            const auto* p = reinterpret_cast<const unsigned char*>(sqlite3_value_text(value_));
            qint64 n = 0;
            for (; p && *p; ++p) {
                if ((*p & 0xC0) != 0x80) ++n;
            }
            return n;
        }
        // The value as the value rules take it (an INTEGER is a Long, or a
        // Double beyond 32 bits).
        Variant variant() const { return whole_ ? wholeVariant() : jet::fromSqlite(value_); }
        void setResult(sqlite3_context* ctx) const {
            if (whole_) {
                sqlite3_result_int64(ctx, *whole_);
            } else {
                sqlite3_result_value(ctx, value_);
            }
        }
        sqlite3_value* raw() const { return value_; }

    private:
        static qint64 wholeOf(double r) {
            if (!(r > -9223372036854775808.0 && r < 9223372036854775808.0)) return 0;
            return qint64(r);
        }
        Variant wholeVariant() const {
            if (*whole_ >= std::numeric_limits<qint32>::min() && *whole_ <= std::numeric_limits<qint32>::max())
                return Variant::fromLong(qint32(*whole_));
            return Variant::fromDouble(double(*whole_));
        }

        sqlite3_value* value_;
        sqlite3_value* copy_ = nullptr;
        int type_;
        std::optional<qint64> whole_;
    };

    // A literal value of a statement as the field's column would hold it,
    // read as ColumnValue reads a value SQLite gives. A real that was not
    // read (NaN) is one whose field's rules never look at its value.
    class LiteralValue {
    public:
        LiteralValue(int type, qint64 integer, double real, const SimpleWrite::Literal* literal, const FieldInfo& f)
            : type_(type), integer_(integer), real_(real), literal_(literal) {
            if (type_ == SQLITE_FLOAT && !isTextType(f.type) && real_ > -9223372036854775808.0 &&
                real_ < 9223372036854775808.0 && double(qint64(real_)) == real_ &&
                qint64(real_) > std::numeric_limits<qint64>::min() &&
                qint64(real_) < std::numeric_limits<qint64>::max()) {
                integer_ = qint64(real_);
                type_ = SQLITE_INTEGER;
            }
        }
        int type() const { return type_; }
        bool isNull() const { return type_ == SQLITE_NULL; }
        qint64 integer() const { return integer_; }
        double real() const { return type_ == SQLITE_INTEGER ? double(integer_) : real_; }
        // Asked of texts only: numbers go to fields of numbers.
        qint64 length() const { return type_ == SQLITE_TEXT ? literal_->length() : 0; }
        Variant variant() const {
            switch (type_) {
            case SQLITE_NULL: return Variant::null();
            case SQLITE_INTEGER:
                if (integer_ >= std::numeric_limits<qint32>::min() && integer_ <= std::numeric_limits<qint32>::max())
                    return Variant::fromLong(qint32(integer_));
                return Variant::fromDouble(double(integer_));
            case SQLITE_FLOAT: return Variant::fromDouble(real_);
            default: return Variant(literal_->text());
            }
        }

    private:
        int type_;
        qint64 integer_;
        double real_;
        const SimpleWrite::Literal* literal_;
    };

    struct Broken {
        int number = 0;
        QString arg;
    };

    static FieldRules& rulesOf(sqlite3_context* ctx) {
        return static_cast<DbCore*>(sqlite3_user_data(ctx))->fieldRules();
    }

    static FieldRules::Field& fieldOf(sqlite3_context* ctx, sqlite3_value* id) {
        FieldRules& rules = rulesOf(ctx);
        const qint64 i = sqlite3_value_int64(id);
        if (i < 0 || i >= qint64(rules.fields_.size())) raiseError(err::InternalError);
        return *rules.fields_[size_t(i)];
    }

    template <typename Value>
    static bool convertible(const Value& v, int type) {
        try {
            convertForField(v.variant(), type);
            return true;
        } catch (const AppError&) {
            return false;
        }
    }

    // The rule a Null breaks in the field, if any.
    static Broken nullBreaks(const FieldRules::Field& f) {
        const FieldInfo& fi = f.info;
        if (!fi.autoIncrement && fi.required) return {dberr::RequiredField, f.qualifiedName};
        if (!fi.autoIncrement && !fi.required && f.refusesNull) return {dberr::NullInIndex, {}};
        return {};
    }

    // A value the field's type cannot hold. Without FailOnError the engine
    // writes Null in its place and keeps the row ("set to Null due to a
    // type conversion failure"), unless Null breaks a rule of the field.
    static bool isConversionFailure(const Broken& b) {
        return b.number == dberr::DataTypeConversion || b.number == err::Overflow;
    }

    // The first rule the value breaks, in the order the engine checks them.
    template <typename Value>
    static Broken check(const FieldRules::Field& f, const Value& v) {
        const FieldInfo& fi = f.info;
        if (v.isNull()) return nullBreaks(f);
        if (isTextType(fi.type)) {
            if (!fi.allowZeroLength && v.type() == SQLITE_TEXT && v.length() == 0)
                return {dberr::ZeroLengthField, f.qualifiedName};
            if (fi.type == dbType::Text && fi.size > 0 && !v.isNull() && v.length() > fi.size)
                return {dberr::FieldTooSmall, {}};
        } else if (fi.type != dbType::Binary && fi.type != dbType::LongBinary) {
            if ((v.type() == SQLITE_TEXT || v.type() == SQLITE_BLOB) && !convertible(v, fi.type))
                return {dberr::DataTypeConversion, {}};
            if (f.wholeRange && (v.type() == SQLITE_INTEGER || v.type() == SQLITE_FLOAT)) {
                const double n = v.real();
                if (n < f.wholeRange->first - 0.5 || n >= f.wholeRange->second + 0.5) return {err::Overflow, {}};
            }
        }
        return {};
    }

    // Whether the value written takes another form in the field's type.
    template <typename Value>
    static bool needsConversion(const FieldInfo& fi, const Value& v) {
        if (fi.autoIncrement) return false;
        switch (fi.type) {
        case dbType::Byte:
        case dbType::Integer:
        case dbType::Long: return v.type() == SQLITE_FLOAT || v.type() == SQLITE_TEXT;
        case dbType::Boolean:
            return v.isNull() || v.type() != SQLITE_INTEGER || (v.integer() != -1 && v.integer() != 0);
        case dbType::Currency:
            return v.type() == SQLITE_TEXT || (v.type() == SQLITE_FLOAT && v.real() != roundedTo4(v.real()));
        case dbType::Single:
        case dbType::Double:
        case dbType::Date: return v.type() == SQLITE_TEXT;
        default: return false;
        }
    }

    // Whether an UPDATE changes the value: NEW IS NOT OLD in the column's
    // terms (a text field compares texts ignoring letter case, and a number
    // written to it as its text).
    static bool changes(const FieldInfo& fi, const ColumnValue& v, sqlite3_value* old) {
        const int oldType = sqlite3_value_type(old);
        if (v.isNull() || oldType == SQLITE_NULL) return v.isNull() != (oldType == SQLITE_NULL);
        const bool text = isTextType(fi.type);
        const int newType = text && v.type() != SQLITE_BLOB ? SQLITE_TEXT : v.type();
        const auto numeric = [](int t) { return t == SQLITE_INTEGER || t == SQLITE_FLOAT; };
        if (numeric(newType) && numeric(oldType)) {
            if (newType == SQLITE_INTEGER && oldType == SQLITE_INTEGER) return v.integer() != sqlite3_value_int64(old);
            if (newType == SQLITE_FLOAT && oldType == SQLITE_FLOAT) return v.real() != sqlite3_value_double(old);
            const qint64 whole = newType == SQLITE_INTEGER ? v.integer() : sqlite3_value_int64(old);
            const double real = newType == SQLITE_FLOAT ? v.real() : sqlite3_value_double(old);
            return !(real == double(whole) && real > -9223372036854775808.0 && real < 9223372036854775808.0 &&
                     qint64(real) == whole);
        }
        if (newType != oldType) return true;
        if (newType == SQLITE_BLOB) {
            const int n = sqlite3_value_bytes(v.raw());
            return n != sqlite3_value_bytes(old) ||
                   (n > 0 && std::memcmp(sqlite3_value_blob(v.raw()), sqlite3_value_blob(old), size_t(n)) != 0);
        }
        const QString a = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v.raw())));
        const QString b = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(old)));
        return text ? jet::compareText(a, b) != 0 : a != b;
    }

    // Whether a constant default breaks no rule and is written as it is.
    static bool standsAsItIs(const FieldRules::Field& f, sqlite3_value* v) {
        const ColumnValue cv(v, f.info);
        return check(f, cv).number == 0 && !needsConversion(f.info, cv);
    }

    static void raise(const Broken& broken) {
        throw AppError(broken.number, dbErrorDescription(broken.number, broken.arg));
    }

    // The value the field takes: converted to its type, or the counter's
    // next value for a counter left Null by an INSERT.
    static void write(sqlite3_context* ctx, FieldRules::Field& f, const ColumnValue& v, bool insert, bool failOnError) {
        if (insert && f.info.autoIncrement && v.isNull()) {
            if (!f.counter.valid()) f.counter = SqlStatement(sqlite3_context_db_handle(ctx), f.counterSql);
            f.counter.reset();
            const Variant next = f.counter.step() ? f.counter.value(0) : Variant::null();
            f.counter.reset();
            jet::setResult(ctx, next);
            if (failOnError && f.wholeRange) {
                const double n = next.numberValue();
                if (n >= f.wholeRange->second + 0.5) raise({err::Overflow, {}});
            }
            return;
        }
        if (needsConversion(f.info, v)) {
            jet::setResult(ctx, convertForField(v.variant(), f.info.type));
            return;
        }
        v.setResult(ctx);
    }

    template <typename Body>
    static void guarded(sqlite3_context* ctx, const Body& body) {
        try {
            body();
        } catch (const AppError& e) {
            sqlite3_result_error(ctx, encodeRaise(e.number(), e.description()).toUtf8().constData(), -1);
        } catch (const std::bad_alloc&) {
            sqlite3_result_error(ctx,
                                 encodeRaise(err::OutOfMemory, standardErrorDescription(err::OutOfMemory))
                                     .toUtf8()
                                     .constData(),
                                 -1);
        } catch (...) {
            sqlite3_result_error(ctx,
                                 encodeRaise(err::InternalError, standardErrorDescription(err::InternalError))
                                     .toUtf8()
                                     .constData(),
                                 -1);
        }
    }

    // __kl_ins(value, id, failOnError): the value an INSERT writes.
    static void insertValue(sqlite3_context* ctx, int, sqlite3_value** argv) {
        guarded(ctx, [&] {
            FieldRules::Field& f = fieldOf(ctx, argv[1]);
            const ColumnValue v(argv[0], f.info);
            const bool failOnError = sqlite3_value_int(argv[2]) != 0;
            if (const Broken b = check(f, v); b.number != 0) {
                if (failOnError) raise(b);
                if (isConversionFailure(b)) {
                    sqlite3_result_null(ctx);
                    return;
                }
            }
            write(ctx, f, v, true, failOnError);
        });
    }

    // __kl_upd(value, old value, id, failOnError): the value an UPDATE
    // writes.
    static void updateValue(sqlite3_context* ctx, int, sqlite3_value** argv) {
        guarded(ctx, [&] {
            FieldRules::Field& f = fieldOf(ctx, argv[2]);
            const ColumnValue v(argv[0], f.info);
            if (changes(f.info, v, argv[1])) {
                if (const Broken b = check(f, v); b.number != 0) {
                    if (sqlite3_value_int(argv[3]) != 0) raise(b);
                    if (isConversionFailure(b)) {
                        sqlite3_result_null(ctx);
                        return;
                    }
                }
            }
            write(ctx, f, v, false, false);
        });
    }

    // __kl_fits(update, id, value[, old value], ...): 1 when the row's
    // values break no rule (what is left out without FailOnError).
    static void fits(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
        guarded(ctx, [&] {
            const bool update = sqlite3_value_int(argv[0]) != 0;
            const int step = update ? 3 : 2;
            for (int i = 1; i + step - 1 < argc; i += step) {
                FieldRules::Field& f = fieldOf(ctx, argv[i]);
                const ColumnValue v(argv[i + 1], f.info);
                if (update && !changes(f.info, v, argv[i + 2])) continue;
                Broken b = check(f, v);
                if (isConversionFailure(b)) {
                    // Null is written instead: what Null breaks, if it changes anything.
                    const bool unchanged = update && sqlite3_value_type(argv[i + 2]) == SQLITE_NULL;
                    b = unchanged ? Broken{} : nullBreaks(f);
                }
                if (b.number != 0) {
                    sqlite3_result_int(ctx, 0);
                    return;
                }
            }
            sqlite3_result_int(ctx, 1);
        });
    }
};

FieldRules::FieldRules(DbCore& core) : core_(core) {}
FieldRules::~FieldRules() = default;

void FieldRules::registerFunctions(sqlite3* db, DbCore* core) {
    sqlite3_create_function_v2(db, "__kl_ins", 3, SQLITE_UTF8, core, FieldRuleFunctions::insertValue, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "__kl_upd", 4, SQLITE_UTF8, core, FieldRuleFunctions::updateValue, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "__kl_fits", -1, SQLITE_UTF8, core, FieldRuleFunctions::fits, nullptr, nullptr,
                               nullptr);
}

void FieldRules::clear() {
    last_ = nullptr;
    tables_.clear();
    fields_.clear();
}

const FieldRules::Table& FieldRules::tableOf(const TableInfo& info) {
    // A statement asks of one table again and again.
    if (last_ && lastId_ == info.id) return *last_;
    if (const auto it = tables_.constFind(info.id); it != tables_.constEnd()) {
        lastId_ = info.id;
        last_ = it.value().get();
        return *last_;
    }
    auto table = std::make_shared<Table>();
    const SchemaEditor editor(core_);
    // The value of each default, taken once however many fields bear it (a
    // default the same text gives the same value here, being repeatable).
    struct ValueFree {
        void operator()(sqlite3_value* v) const { sqlite3_value_free(v); }
    };
    std::vector<std::pair<QString, std::unique_ptr<sqlite3_value, ValueFree>>> probed;
    for (const FieldInfo& fi : info.fields) {
        auto f = std::make_unique<Field>();
        f->info = fi;
        f->qualifiedName = info.name + QLatin1Char('.') + fi.name;
        f->refusesNull = std::any_of(info.indexes.begin(), info.indexes.end(),
                                     [&](const IndexInfo& ix) { return ix.refusesNull() && ix.coversField(fi.name); });
        f->wholeRange = wholeRangeOf(fi.type);
        if (fi.autoIncrement) {
            f->counterSql = QStringLiteral("SELECT coalesce(max(%1), 0) + 1 FROM %2")
                                .arg(quoteName(fi.name), qualified(QStringLiteral("main"), info.name));
        }
        const bool ruled = f->hasChecks() || f->converts() || fi.autoIncrement;
        QString defaultValue = editor.defaultSql(fi);
        if (defaultValue.isEmpty())
            defaultValue = fi.type == dbType::Boolean ? QStringLiteral("0") : QStringLiteral("NULL");
        bool stands = !ruled;
        if (ruled && !fi.autoIncrement && isRepeatable(defaultValue) &&
            !defaultValue.contains(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
            auto known =
                std::find_if(probed.begin(), probed.end(), [&](const auto& p) { return p.first == defaultValue; });
            if (known == probed.end()) {
                SqlStatement probe(core_.handle(), QStringLiteral("SELECT (") + defaultValue + QLatin1Char(')'));
                std::unique_ptr<sqlite3_value, ValueFree> value;
                if (probe.step()) {
                    value.reset(sqlite3_value_dup(sqlite3_column_value(probe.handle(), 0)));
                    if (!value) throw std::bad_alloc();
                }
                probed.emplace_back(defaultValue, std::move(value));
                known = probed.end() - 1;
            }
            if (known->second) {
                // Each field reads a copy of its own, as reading may convert it.
                const std::unique_ptr<sqlite3_value, ValueFree> value(sqlite3_value_dup(known->second.get()));
                if (!value) throw std::bad_alloc();
                stands = FieldRuleFunctions::standsAsItIs(*f, value.get());
            }
        }
        if (!stands) table->defaultFalls.push_back(int(table->defaultStands.size()));
        table->defaultStands.push_back(stands);
        table->ids.push_back(int(fields_.size()));
        table->ruled.push_back(ruled);
        table->defaults << defaultValue;
        table->quotedNames << quoteName(fi.name);
        table->names << fi.name;
        table->anyRuled = table->anyRuled || ruled;
        fields_.push_back(std::move(f));
    }
    // At most half the slots taken, so that a search ends soon at an empty one.
    size_t buckets = 8;
    while (buckets < size_t(2 * info.fields.size())) buckets *= 2;
    table->byDefinedName.assign(buckets, -1);
    for (qsizetype i = 0; i < info.fields.size(); ++i) {
        const QString& name = info.fields[i].name;
        // Of fields whose names differ in letter case alone, the first.
        const QString folded = name.toCaseFolded();
        if (table->byName.contains(folded)) continue;
        table->byName.insert(folded, int(i));
        table->addDefinedName(name, int(i));
    }
    tables_.insert(info.id, table);
    return *table;
}

bool FieldRules::reservedTableName(const TableInfo& info, QStringView written) {
    const Table& table = tableOf(info);
    if (table.bareName.isNull() || table.bareName != written) {
        table.bareName = written.toString();
        table.bareNameReserved = bareNameUse(table.bareName) == BareName::Refused;
    }
    return table.bareNameReserved;
}

int FieldRules::fieldPosition(const TableInfo& info, QStringView name, BareName use) {
    const Table& table = tableOf(info);
    const int i = table.fieldIndex(name);
    if (i < 0 || use == BareName::Refused) return i;
    // Letter case aside, the name written is the field's own.
    if (table.bareUse.empty()) table.bareUse.resize(table.names.size());
    auto& known = table.bareUse[size_t(i)];
    if (!known) known = bareNameUse(table.names[i]);
    return int(*known) >= int(use) ? i : -1;
}

void FieldRules::fieldPositions(const TableInfo& info, std::span<const QStringView> names, std::span<const bool> bare,
                                BareName use, QVarLengthArray<int, 16>& positions) {
    const Table& table = tableOf(info);
    Table::Asked& asked = table.asked[use == BareName::Anywhere ? 1 : 0];
    positions.resize(qsizetype(names.size()));
    // The same names as last time, written alike: the same positions.
    bool same = asked.use == use && asked.ends.size() == names.size();
    const QChar* kept = asked.names.constData();
    for (size_t k = 0; same && k < names.size(); ++k) {
        const QChar* const end = asked.names.constData() + asked.ends[k];
        same =
            bool(asked.bare[k]) == bare[k] && end - kept == names[k].size() && std::equal(kept, end, names[k].begin());
        kept = end;
    }
    if (same) {
        std::copy(asked.positions.begin(), asked.positions.end(), positions.begin());
        return;
    }
    asked.use = use;
    asked.names.resize(0);
    asked.ends.clear();
    asked.bare.clear();
    asked.positions.clear();
    for (size_t k = 0; k < names.size(); ++k) {
        const int i = fieldPosition(info, names[k], bare[k] ? use : BareName::Refused);
        positions[qsizetype(k)] = i;
        asked.names += names[k];
        asked.ends.push_back(asked.names.size());
        asked.bare.push_back(char(bare[k]));
        asked.positions.push_back(i);
    }
}

bool FieldRules::literalsStand(const TableInfo& info, const SimpleWrite& write, std::span<const int> positions) {
    const Table& table = tableOf(info);
    if (!table.anyRuled) return true;
    if (write.insert) {
        // Each field whose default does not stand is named.
        for (const int i : table.defaultFalls) {
            if (std::find(positions.begin(), positions.end(), i) == positions.end()) return false;
        }
    }
    using Kind = SimpleWrite::Literal::Kind;
    for (size_t k = 0; k < positions.size(); ++k) {
        const auto i = size_t(positions[k]);
        if (!table.ruled[i]) continue;
        const Field& f = *fields_[size_t(table.ids[i])];
        const SimpleWrite::Literal& literal = write.values[qsizetype(k)];
        int type = SQLITE_NULL;
        qint64 integer = 0;
        double real = std::numeric_limits<double>::quiet_NaN();
        switch (literal.kind) {
        case Kind::Null:
            if (write.insert && f.info.autoIncrement) return false;  // the counter's next value
            break;
        case Kind::Whole:  // of at most 18 digits
            type = SQLITE_INTEGER;
            for (const QChar c : literal.value) integer = integer * 10 + (c.unicode() - u'0');
            if (literal.negative) integer = -integer;
            break;
        case Kind::Decimal:
            type = SQLITE_FLOAT;
            // Only these types' rules read a real's value: as SQLite reads it.
            if (f.info.type != dbType::Single && f.info.type != dbType::Double && f.info.type != dbType::Date) {
                real = core_.translations().shapes().sqliteReal(core_.handle(), literal.value);
                if (literal.negative) real = -real;
            }
            break;
        case Kind::Text: type = SQLITE_TEXT; break;
        }
        const FieldRuleFunctions::LiteralValue v(type, integer, real, &literal, f.info);
        if (FieldRuleFunctions::check(f, v).number != 0 || FieldRuleFunctions::needsConversion(f.info, v)) return false;
    }
    return true;
}

namespace {

// The checks of a row as calls of __kl_fits: (id, value[, old]) each.
QString fitsCall(bool update, const QStringList& arguments) {
    QStringList calls;
    const int perItem = update ? 3 : 2;
    const int perCall = kArgumentsPerCall / perItem * perItem;
    for (int i = 0; i < arguments.size(); i += perCall) {
        calls << QStringLiteral("__kl_fits(%1, %2)")
                     .arg(update ? 1 : 0)
                     .arg(arguments.mid(i, perCall).join(QStringLiteral(", ")));
    }
    return calls.isEmpty() ? QStringLiteral("1") : calls.join(QStringLiteral(" AND "));
}

}  // namespace

QString FieldRules::ruledStatement(const jet::Translation& t, bool failOnError) {
    if (!t.write || (t.kind != jet::StatementKind::Insert && t.kind != jet::StatementKind::Update)) return {};
    const TableInfo* info = core_.catalog().table(t.targetTable);
    if (!info) return {};
    const Table& table = tableOf(*info);
    if (!table.anyRuled) return {};
    const jet::WriteParts& w = *t.write;
    const QString mode = failOnError ? QStringLiteral("1") : QStringLiteral("0");

    if (t.kind == jet::StatementKind::Insert) {
        // Which value each field takes: the first one naming it; none
        // means its default.
        const qsizetype fieldCount = info->fields.size();
        std::vector<int> source(size_t(fieldCount), -1);
        qsizetype sourceCount = fieldCount;
        if (w.columns.isEmpty()) {
            for (qsizetype i = 0; i < fieldCount; ++i) source[size_t(i)] = int(i);
        } else {
            sourceCount = w.columns.size();
            for (qsizetype k = 0; k < sourceCount; ++k) {
                const int i = table.fieldIndex(w.columns[k]);
                if (i < 0) return {};  // SQLite refuses it as written
                if (source[size_t(i)] < 0) source[size_t(i)] = int(k);
            }
        }
        const bool fromSource = !w.select.isEmpty() || !failOnError;
        if (w.select.isEmpty() && w.values.size() != sourceCount) return {};
        QStringList written, checked, names;
        for (qsizetype i = 0; i < fieldCount; ++i) {
            const int k = source[size_t(i)];
            if (k < 0 && table.defaultStands[size_t(i)]) continue;
            names << table.quotedNames[i];
            QString value;
            // A value of the statement's own stands in parentheses.
            const bool own = k >= 0 && !fromSource;
            if (k < 0) {
                value = table.defaults[i];
            } else if (fromSource) {
                value = kSource + QStringLiteral(".\"__kl_c%1\"").arg(k);
            } else {
                value = w.values[k];
            }
            const QStringView open = own ? u"(" : u"";
            const QStringView close = own ? u")" : u"";
            if (table.ruled[size_t(i)]) {
                const QString id = QString::number(table.ids[size_t(i)]);
                if (!failOnError) checked << id << value;  // never one of the statement's own
                value = concatenated({u"__kl_ins(", open, value, close, u", ", id, u", ", mode, u")"});
            } else if (own) {
                value = concatenated({open, value, close});
            }
            written << value;
        }
        const QString into = QStringLiteral("INTO ") + w.tableSql + QStringLiteral(" (") +
                             names.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (!fromSource)
            return QStringLiteral("INSERT ") + into + QStringLiteral(" VALUES (") + written.join(QStringLiteral(", ")) +
                   QLatin1Char(')');
        QStringList sourceColumns;
        for (qsizetype k = 0; k < sourceCount; ++k) sourceColumns << QStringLiteral("\"__kl_c%1\"").arg(k);
        const QString rows = w.select.isEmpty()
                                 ? QStringLiteral("VALUES (") + w.values.join(QStringLiteral(", ")) + QLatin1Char(')')
                                 : w.select;
        QString sql = QStringLiteral("WITH ") + kSource + QLatin1Char('(') + sourceColumns.join(QStringLiteral(", ")) +
                      QStringLiteral(") AS MATERIALIZED (") + rows + QStringLiteral(") INSERT ") +
                      (failOnError ? QString() : QStringLiteral("OR IGNORE ")) + into + QStringLiteral(" SELECT ") +
                      written.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + kSource;
        if (!failOnError) sql += QStringLiteral(" WHERE ") + fitsCall(false, checked);
        return sql;
    }

    // UPDATE: the last assignment of a field is the one that stands.
    const bool overJoin = !w.select.isEmpty();
    std::vector<int> fieldOfColumn(size_t(w.columns.size()), -1);
    for (qsizetype k = 0; k < w.columns.size(); ++k) {
        fieldOfColumn[size_t(k)] = table.fieldIndex(w.columns[k]);
        if (fieldOfColumn[size_t(k)] < 0) return {};
    }
    const auto standing = [&](qsizetype k) {
        for (qsizetype later = k + 1; later < w.columns.size(); ++later) {
            if (fieldOfColumn[size_t(later)] == fieldOfColumn[size_t(k)]) return false;
        }
        return true;
    };
    const bool materialize =
        !failOnError && (overJoin || std::any_of(w.values.begin(), w.values.end(), [](const QString& v) {
                             return !isRepeatable(v) || v.contains(QLatin1String("SELECT"), Qt::CaseInsensitive);
                         }));
    QStringList sets, checked, selected;
    for (qsizetype k = 0; k < w.columns.size(); ++k) {
        const int i = fieldOfColumn[size_t(k)];
        QString value = w.values[k];
        if (materialize && !overJoin) {
            selected << QStringLiteral("%1 AS \"__kl_v%2\"").arg(value).arg(k);
            value = kNew + QStringLiteral(".\"__kl_v%1\"").arg(k);
        }
        if (table.ruled[size_t(i)] && standing(k)) {
            const QString id = QString::number(table.ids[size_t(i)]);
            const QString old = w.qualifier + QLatin1Char('.') + table.quotedNames[i];
            if (!failOnError) checked << id << value << old;
            value = concatenated({u"__kl_upd(", value, u", ", old, u", ", id, u", ", mode, u")"});
        }
        sets << quoteName(w.columns[k]) + QStringLiteral(" = ") + value;
    }
    const QString verb = failOnError ? QStringLiteral("UPDATE ") : QStringLiteral("UPDATE OR IGNORE ");
    const QString setList = QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
    const QString fits = fitsCall(true, checked);
    if (overJoin) {
        if (failOnError)
            return verb + w.tableSql + setList + QStringLiteral(" FROM (") + w.select +
                   QStringLiteral(") AS kl_new WHERE kl_target.rowid = kl_new.kl_rowid");
        return QStringLiteral("WITH kl_new AS MATERIALIZED (") + w.select + QStringLiteral(") ") + verb + w.tableSql +
               setList + QStringLiteral(" FROM kl_new WHERE kl_target.rowid = kl_new.kl_rowid AND ") + fits;
    }
    if (!materialize) {
        QString sql = verb + w.tableSql + setList;
        if (!failOnError) {
            sql += QStringLiteral(" WHERE ") +
                   (w.where.isEmpty() ? fits : QLatin1Char('(') + w.where + QStringLiteral(") AND ") + fits);
        } else if (!w.where.isEmpty()) {
            sql += QStringLiteral(" WHERE ") + w.where;
        }
        return sql;
    }
    QString rows = QStringLiteral("SELECT ") + w.qualifier + QStringLiteral(".rowid AS \"__kl_r\", ") +
                   selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + w.tableSql;
    if (!w.where.isEmpty()) rows += QStringLiteral(" WHERE ") + w.where;
    return QStringLiteral("WITH ") + kNew + QStringLiteral(" AS MATERIALIZED (") + rows + QStringLiteral(") ") + verb +
           w.tableSql + setList + QStringLiteral(" FROM ") + kNew + QStringLiteral(" WHERE ") + w.qualifier +
           QStringLiteral(".rowid = ") + kNew + QStringLiteral(".\"__kl_r\" AND ") + fits;
}

}  // namespace kl::db
