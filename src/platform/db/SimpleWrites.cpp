#include "platform/db/SimpleWrites.h"

#include "platform/base/Concatenated.h"
#include "platform/db/DbCore.h"
#include "platform/db/FieldRules.h"
#include "platform/db/FieldTypes.h"
#include "platform/jetsql/FunctionTable.h"
#include "platform/jetsql/TokenCursor.h"

#include <algorithm>
#include <array>
#include <span>

namespace kl::db {

namespace {

// Per ASCII character: 1 a letter or '_', 2 a digit.
constexpr std::array<unsigned char, 128> kWordChars = [] {
    std::array<unsigned char, 128> table{};
    for (char16_t c = u'a'; c <= u'z'; ++c) table[c] = table[c - 32] = 1;
    table[u'_'] = 1;
    for (char16_t c = u'0'; c <= u'9'; ++c) table[c] = 2;
    return table;
}();

bool isWordStart(QChar c) { return c.unicode() < 128 && kWordChars[c.unicode()] == 1; }
bool isWordChar(QChar c) { return c.unicode() < 128 && kWordChars[c.unicode()] != 0; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads the few forms of a simple write; any other character ends the
// reading with a refusal.
class Reader {
public:
    explicit Reader(QStringView sql) : p_(sql.data()), end_(sql.data() + sql.size()) {}

    void skipSpaces() {
        while (p_ < end_ && p_->unicode() <= u' ' && (*p_ == u' ' || *p_ == u'\t' || *p_ == u'\r' || *p_ == u'\n'))
            ++p_;
    }

    // The keyword (given in lower case), letter case aside, as a whole word.
    bool keyword(QLatin1StringView word) {
        skipSpaces();
        const qsizetype n = word.size();
        if (end_ - p_ < n) return false;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p_[i].unicode();
            if ((c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) != char16_t(word[i].unicode())) return false;
        }
        if (p_ + n < end_ && isWordChar(p_[n])) return false;
        p_ += n;
        return true;
    }

    bool symbol(char16_t c) {
        skipSpaces();
        if (p_ >= end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    // A plain name, or a bracketed name of letters, digits, blanks and
    // underscores (so that no name holds a quote); `bare` tells which.
    bool name(QStringView& out, bool& bare) {
        skipSpaces();
        bare = !(p_ < end_ && *p_ == u'[');
        if (!bare) {
            const QChar* start = ++p_;
            while (p_ < end_ && *p_ != u']') {
                if (!p_->isLetterOrNumber() && *p_ != u' ' && *p_ != u'_') return false;
                ++p_;
            }
            if (p_ >= end_ || p_ == start) return false;
            out = QStringView(start, p_ - start);
            ++p_;
            return true;
        }
        if (p_ >= end_ || !isWordStart(*p_)) return false;
        const QChar* start = p_;
        while (p_ < end_ && isWordChar(*p_)) ++p_;
        out = QStringView(start, p_ - start);
        return true;
    }

    bool literal(SimpleWrite::Literal& out) {
        using Kind = SimpleWrite::Literal::Kind;
        skipSpaces();
        if (p_ >= end_) return false;
        if (*p_ == u'\'' || *p_ == u'"') {
            const QChar quote = *p_++;
            const QChar* start = p_;
            for (;;) {
                while (p_ < end_ && *p_ != quote) ++p_;
                if (p_ >= end_) return false;
                ++p_;
                if (p_ < end_ && *p_ == quote) {
                    ++p_;
                    continue;
                }
                break;
            }
            out.kind = Kind::Text;
            out.quote = quote.unicode();
            out.value = QStringView(start, p_ - 1 - start);
            return true;
        }
        if ((*p_ == u'n' || *p_ == u'N') && keyword(QLatin1StringView("null"))) {
            out.kind = Kind::Null;
            return true;
        }
        out.negative = *p_ == u'-';
        if (out.negative) ++p_;
        const QChar* start = p_;
        while (p_ < end_ && isDigit(*p_)) ++p_;
        if (p_ == start) return false;
        out.kind = Kind::Whole;
        if (p_ < end_ && *p_ == u'.') {
            ++p_;
            const QChar* decimals = p_;
            while (p_ < end_ && isDigit(*p_)) ++p_;
            if (p_ == decimals) return false;
            out.kind = Kind::Decimal;
        }
        if (p_ < end_ && (*p_ == u'e' || *p_ == u'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == u'+' || *p_ == u'-')) ++p_;
            const QChar* exponent = p_;
            while (p_ < end_ && isDigit(*p_)) ++p_;
            if (p_ == exponent) return false;
            out.kind = Kind::Decimal;
        }
        if (p_ < end_ && (isWordChar(*p_) || *p_ == u'.')) return false;
        // A whole number past 64 bits is a real to SQLite.
        if (out.kind == Kind::Whole && p_ - start > 18) return false;
        out.value = QStringView(start, p_ - start);
        return true;
    }

    bool exhausted() const { return p_ == end_; }

    // Nothing left but an optional ';'.
    bool atEnd() {
        symbol(u';');
        skipSpaces();
        return p_ == end_;
    }

private:
    const QChar* p_;
    const QChar* end_;
};

// A reserved word of the dialect, which no name written without brackets is.
bool isReserved(const QString& name) {
    // The reserved words are of 2 to 11 letters.
    const bool letters = std::all_of(name.begin(), name.end(),
                                     [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
    return letters && name.size() >= 2 && name.size() <= 11 && jet::isReservedWord(name);
}

// Whether a name written bare is a reserved word is asked when resolving,
// of the table's rules, which remember the answer.
bool readTable(Reader& r, SimpleWrite& w) { return r.name(w.table, w.bareTable); }

// The parts are read in place, at the ends of the write's lists (a refusal
// leaves the write meaning nothing, as parseInto says).
bool assignments(Reader& r, SimpleWrite& w) {
    do {
        if (!r.name(w.columns.emplace_back(), w.bareColumns.emplace_back()) || !r.symbol(u'=') ||
            !r.literal(w.values.emplace_back()))
            return false;
    } while (r.symbol(u','));
    return true;
}

bool conditions(Reader& r, SimpleWrite& w) {
    do {
        if (!r.name(w.conditionColumns.emplace_back(), w.bareConditionColumns.emplace_back()) || !r.symbol(u'='))
            return false;
        SimpleWrite::Literal& value = w.conditionValues.emplace_back();
        if (!r.literal(value) || value.kind == SimpleWrite::Literal::Kind::Null) return false;
    } while (r.keyword(QLatin1StringView("and")));
    return true;
}

bool isNumberType(int type) {
    switch (type) {
    case dbType::Boolean:
    case dbType::Byte:
    case dbType::Integer:
    case dbType::Long:
    case dbType::Currency:
    case dbType::Single:
    case dbType::Double:
    case dbType::Date: return true;
    default: return false;
    }
}

// Whether a literal of that kind goes to a field of that type as it is.
bool suits(const SimpleWrite::Literal& literal, int type) {
    using Kind = SimpleWrite::Literal::Kind;
    switch (literal.kind) {
    case Kind::Null: return true;
    case Kind::Text: return isTextType(type);
    default: return isNumberType(type);
    }
}

// Writes SQL into a text of a size bounded beforehand, without
// QString::append's checks at each piece.
class SqlText {
public:
    explicit SqlText(qsizetype capacity) : text_(capacity, Qt::Uninitialized), p_(text_.data()) {}
    SqlText& operator<<(QStringView v) {
        std::copy(v.begin(), v.end(), p_);
        p_ += v.size();
        return *this;
    }
    SqlText& operator<<(QLatin1StringView v) {
        for (const char c : v) *p_++ = QLatin1Char(c);
        return *this;
    }
    SqlText& operator<<(QChar c) {
        *p_++ = c;
        return *this;
    }
    qsizetype size() const { return p_ - text_.constData(); }
    QString take() {
        text_.truncate(p_ - text_.constData());
        return std::move(text_);
    }

private:
    QString text_;
    QChar* p_;
};

// The most characters a literal takes in SQL.
qsizetype literalBound(const SimpleWrite::Literal& literal) { return 2 * literal.value.size() + 4; }

// A literal as the translator writes it.
void appendLiteral(SqlText& out, const SimpleWrite::Literal& literal) {
    using Kind = SimpleWrite::Literal::Kind;
    switch (literal.kind) {
    case Kind::Null: out << QLatin1StringView("NULL"); break;
    case Kind::Text:
        out << u'\'';
        if (literal.quote == u'\'') {
            out << literal.value;
        } else {
            // In quotes of the other kind: a quote of these undoubled, of
            // those doubled.
            for (qsizetype i = 0; i < literal.value.size(); ++i) {
                const QChar c = literal.value[i];
                if (c == literal.quote) ++i;
                if (c == u'\'') out << c;
                out << c;
            }
        }
        out << u'\'';
        break;
    default:
        if (literal.negative) out << QLatin1StringView("(-");
        out << literal.value;
        if (literal.negative) out << u')';
        break;
    }
}

QString literalSql(const SimpleWrite::Literal& literal) {
    SqlText sql(literalBound(literal));
    appendLiteral(sql, literal);
    return sql.take();
}

// A name as the translator quotes it (the names read hold no quote).
void appendName(SqlText& out, QStringView name) { out << u'"' << name << u'"'; }

// The conditions as the translator nests them: ((a AND b) AND c).
void appendWhere(SqlText& out, const SimpleWrite& write) {
    using Literal = SimpleWrite::Literal;
    for (qsizetype k = 1; k < write.conditionColumns.size(); ++k) out << u'(';
    for (qsizetype k = 0; k < write.conditionColumns.size(); ++k) {
        const Literal& value = write.conditionValues[k];
        if (k > 0) out << QLatin1StringView(" AND ");
        out << u'(';
        appendName(out, write.conditionColumns[k]);
        if (value.kind == Literal::Kind::Text) {
            out << QLatin1StringView(" = (");
            appendLiteral(out, value);
            out << QLatin1StringView(") COLLATE JETTEXT)");
        } else {
            out << QLatin1StringView(" = ");
            appendLiteral(out, value);
            out << u')';
        }
        if (k > 0) out << u')';
    }
}

}  // namespace

std::optional<SimpleWrite> SimpleWrite::parse(const QString& jetSql) {
    // Read in place: the parts are too many to be moved at no cost.
    std::optional<SimpleWrite> write(std::in_place);
    if (!parseInto(jetSql, *write)) write.reset();
    return write;
}

bool SimpleWrite::parseInto(const QString& jetSql, SimpleWrite& w) {
    Reader r(jetSql);
    if (r.keyword(QLatin1StringView("insert"))) {
        w.insert = true;
        if (!r.keyword(QLatin1StringView("into")) || !readTable(r, w) || !r.symbol(u'(')) return false;
        do {
            if (!r.name(w.columns.emplace_back(), w.bareColumns.emplace_back())) return false;
        } while (r.symbol(u','));
        if (!r.symbol(u')') || !r.keyword(QLatin1StringView("values")) || !r.symbol(u'(')) return false;
        do {
            if (!r.literal(w.values.emplace_back())) return false;
        } while (r.symbol(u','));
        return r.symbol(u')') && r.atEnd() && w.values.size() == w.columns.size();
    }
    if (!r.keyword(QLatin1StringView("update")) || !readTable(r, w) || !r.keyword(QLatin1StringView("set")) ||
        !assignments(r, w))
        return false;
    if (r.keyword(QLatin1StringView("where")) && !conditions(r, w)) return false;
    return r.atEnd();
}

std::optional<SimpleWrite::Literal> SimpleWrite::literalOf(QStringView written) {
    Reader r(written);
    Literal value;
    if (!r.literal(value) || !r.exhausted()) return std::nullopt;
    return value;
}

BareName bareNameUse(const QString& name) {
    if (isReserved(name)) return BareName::Refused;
    static const char* const kConstants[] = {"true", "false", "yes", "no", "off"};
    for (const char* constant : kConstants) {
        if (name.compare(QLatin1StringView(constant), Qt::CaseInsensitive) == 0) return BareName::AsColumn;
    }
    return jet::findFunction(name) ? BareName::AsColumn : BareName::Anywhere;
}

QString SimpleWrite::Literal::text() const {
    QString out = value.toString();
    if (quote != 0) out.replace(QString(2, QChar(quote)), QString(1, QChar(quote)));
    return out;
}

qsizetype SimpleWrite::Literal::length() const {
    // Quotes stand doubled in the value, and a character past 16 bits
    // takes two units, the second a low surrogate.
    qsizetype quotes = 0;
    qsizetype lowSurrogates = 0;
    for (const QChar c : value) {
        quotes += c.unicode() == quote;
        lowSurrogates += c.isLowSurrogate();
    }
    return value.size() - quotes / 2 - lowSurrogates;
}

namespace {

// The table a simple write names and the field each of its columns names;
// none when the table or a field is unknown or a value's kind does not suit
// its field.
struct WriteFields {
    const TableInfo* info = nullptr;
    QVarLengthArray<int, 16> positions;
};

std::optional<WriteFields> writeFields(DbCore& core, const SimpleWrite& write) {
    WriteFields found;
    found.info = core.catalog().table(QString::fromRawData(write.table.data(), write.table.size()));
    const TableInfo* info = found.info;
    if (!info) return std::nullopt;
    FieldRules& rules = core.fieldRules();
    if (write.bareTable && rules.reservedTableName(*info, write.table)) return std::nullopt;
    const auto names = [](const auto& views) {
        return std::span<const QStringView>(views.data(), size_t(views.size()));
    };
    const auto flags = [](const auto& bare) { return std::span<const bool>(bare.data(), size_t(bare.size())); };
    // Each column a field of its own, that takes its value as it is. The
    // fields named so far are marked in bits (a wide table names many), past
    // the bits' reach looked for among the earlier columns.
    QVarLengthArray<int, 16>& positions = found.positions;
    rules.fieldPositions(*info, names(write.columns), flags(write.bareColumns), BareName::AsColumn, positions);
    std::array<quint64, 4> named{};
    for (qsizetype k = 0; k < positions.size(); ++k) {
        const int i = positions[k];
        if (i < 0 || !suits(write.values[k], info->fields[i].type)) return std::nullopt;
        if (size_t(i) < 64 * named.size()) {
            quint64& word = named[size_t(i) / 64];
            const quint64 bit = quint64(1) << (size_t(i) % 64);
            if ((word & bit) != 0) return std::nullopt;
            word |= bit;
        } else if (std::find(positions.begin(), positions.begin() + k, i) != positions.begin() + k) {
            return std::nullopt;
        }
    }
    QVarLengthArray<int, 16> conditions;
    rules.fieldPositions(*info, names(write.conditionColumns), flags(write.bareConditionColumns), BareName::Anywhere,
                         conditions);
    for (qsizetype k = 0; k < conditions.size(); ++k) {
        if (conditions[k] < 0 || !suits(write.conditionValues[k], info->fields[conditions[k]].type))
            return std::nullopt;
    }
    return found;
}

}  // namespace

bool runsAsTranslated(DbCore& core, const SimpleWrite& write) {
    const std::optional<WriteFields> fields = writeFields(core, write);
    return fields &&
           core.fieldRules().literalsStand(*fields->info, write,
                                           std::span<const int>(fields->positions.data(), fields->positions.size()));
}

namespace {

void fillResolved(ResolvedWrite& resolved, DbCore& core, const SimpleWrite& write, const WriteFields& fields,
                  bool withParts) {
    const TableInfo* info = fields.info;
    const QVarLengthArray<int, 16>& positions = fields.positions;
    FieldRules& rules = core.fieldRules();

    resolved.table = info;
    resolved.positions = positions;
    resolved.plain = rules.literalsStand(*info, write, std::span<const int>(positions.data(), positions.size()));
    jet::Translation& t = resolved.translation;

    qsizetype bound = 48 + write.table.size();
    for (qsizetype k = 0; k < write.columns.size(); ++k)
        bound += write.columns[k].size() + literalBound(write.values[k]) + 8;
    for (qsizetype k = 0; k < write.conditionColumns.size(); ++k)
        bound += write.conditionColumns[k].size() + literalBound(write.conditionValues[k]) + 32;
    SqlText sql(bound);
    qsizetype whereAt = -1;  // where the conditions start in the SQL
    if (write.insert) {
        t.kind = jet::StatementKind::Insert;
        sql << QLatin1StringView("INSERT INTO ");
        appendName(sql, write.table);
        sql << QLatin1StringView(" (");
        for (qsizetype k = 0; k < write.columns.size(); ++k) {
            if (k > 0) sql << QLatin1StringView(", ");
            appendName(sql, write.columns[k]);
        }
        sql << QLatin1StringView(") VALUES (");
        for (qsizetype k = 0; k < write.values.size(); ++k) {
            if (k > 0) sql << QLatin1StringView(", ");
            appendLiteral(sql, write.values[k]);
        }
        sql << u')';
    } else {
        t.kind = jet::StatementKind::Update;
        sql << QLatin1StringView("UPDATE ");
        appendName(sql, write.table);
        sql << QLatin1StringView(" SET ");
        for (qsizetype k = 0; k < write.columns.size(); ++k) {
            if (k > 0) sql << QLatin1StringView(", ");
            appendName(sql, write.columns[k]);
            sql << QLatin1StringView(" = ");
            appendLiteral(sql, write.values[k]);
        }
        if (!write.conditionColumns.isEmpty()) {
            sql << QLatin1StringView(" WHERE ");
            whereAt = sql.size();
            appendWhere(sql, write);
        }
    }
    t.sql = sql.take();
    if (!resolved.plain || withParts) {
        t.targetTable = write.table.toString();
        jet::WriteParts parts;
        parts.tableSql = concatenated({u"\"", write.table, u"\""});
        parts.qualifier = parts.tableSql;
        for (qsizetype k = 0; k < write.columns.size(); ++k) {
            parts.columns << write.columns[k].toString();
            parts.values << literalSql(write.values[k]);
        }
        if (whereAt >= 0) parts.where = t.sql.mid(whereAt);
        t.write = std::move(parts);
    }
}

}  // namespace

std::optional<ResolvedWrite> resolveWrite(DbCore& core, const SimpleWrite& write, bool withParts) {
    // Made in place: a translation is too large to be moved at no cost.
    std::optional<ResolvedWrite> out;
    if (const std::optional<WriteFields> fields = writeFields(core, write))
        fillResolved(out.emplace(), core, write, *fields, withParts);
    return out;
}

}  // namespace kl::db
