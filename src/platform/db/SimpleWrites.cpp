#include "platform/db/SimpleWrites.h"

#include "platform/base/Concatenated.h"
#include "platform/db/DbCore.h"
#include "platform/db/FieldRules.h"
#include "platform/db/FieldTypes.h"
#include "platform/jetsql/FunctionTable.h"
#include "platform/jetsql/TokenCursor.h"

#include <algorithm>

namespace kl::db {

namespace {

bool isWordStart(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool isWordChar(QChar c) { return isWordStart(c) || (c >= u'0' && c <= u'9'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads the few forms of a simple write; any other character ends the
// reading with a refusal.
class Reader {
public:
    explicit Reader(const QString& sql) : p_(sql.constData()), end_(sql.constData() + sql.size()) {}

    void skipSpaces() {
        while (p_ < end_ && (*p_ == u' ' || *p_ == u'\t' || *p_ == u'\r' || *p_ == u'\n')) ++p_;
    }

    // The keyword, letter case aside, as a whole word.
    bool keyword(QLatin1StringView word) {
        skipSpaces();
        const qsizetype n = word.size();
        if (end_ - p_ < n || QStringView(p_, n).compare(word, Qt::CaseInsensitive) != 0) return false;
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

    // A plain name that is no reserved word, or a bracketed name of
    // letters, digits, blanks and underscores. A name that an expression
    // reads (a condition's) is no constant or function of the dialect either.
    bool name(QString& out, bool inExpression = false) {
        skipSpaces();
        if (p_ < end_ && *p_ == u'[') {
            const QChar* start = ++p_;
            while (p_ < end_ && *p_ != u']') {
                if (!p_->isLetterOrNumber() && *p_ != u' ' && *p_ != u'_') return false;
                ++p_;
            }
            if (p_ >= end_ || p_ == start) return false;
            out = QString(start, p_ - start);
            ++p_;
            return true;
        }
        if (p_ >= end_ || !isWordStart(*p_)) return false;
        const QChar* start = p_;
        while (p_ < end_ && isWordChar(*p_)) ++p_;
        out = QString(start, p_ - start);
        if (jet::isReservedWord(out)) return false;
        if (!inExpression) return true;
        static const char* const kConstants[] = {"true", "false", "yes", "no", "off"};
        for (const char* constant : kConstants) {
            if (out.compare(QLatin1StringView(constant), Qt::CaseInsensitive) == 0) return false;
        }
        return !jet::findFunction(out);
    }

    bool literal(SimpleWrite::Literal& out) {
        using Kind = SimpleWrite::Literal::Kind;
        skipSpaces();
        if (p_ >= end_) return false;
        if (*p_ == u'\'' || *p_ == u'"') {
            const QChar quote = *p_++;
            out.kind = Kind::Text;
            out.value.clear();
            for (;;) {
                const QChar* start = p_;
                while (p_ < end_ && *p_ != quote) ++p_;
                if (p_ >= end_) return false;
                out.value.append(start, p_ - start);
                ++p_;
                if (p_ < end_ && *p_ == quote) {
                    out.value.append(quote);
                    ++p_;
                    continue;
                }
                return true;
            }
        }
        if (keyword(QLatin1StringView("null"))) {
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
        out.value = QString(start, p_ - start);
        return true;
    }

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

bool assignments(Reader& r, SimpleWrite& w) {
    do {
        QString column;
        SimpleWrite::Literal value;
        if (!r.name(column) || !r.symbol(u'=') || !r.literal(value)) return false;
        w.columns << column;
        w.values << value;
    } while (r.symbol(u','));
    return true;
}

bool conditions(Reader& r, SimpleWrite& w) {
    do {
        QString column;
        SimpleWrite::Literal value;
        if (!r.name(column, true) || !r.symbol(u'=') || !r.literal(value)) return false;
        if (value.kind == SimpleWrite::Literal::Kind::Null) return false;
        w.conditionColumns << column;
        w.conditionValues << value;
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

// A literal as the translator writes it.
QString literalSql(const SimpleWrite::Literal& literal) {
    using Kind = SimpleWrite::Literal::Kind;
    switch (literal.kind) {
    case Kind::Null: return QStringLiteral("NULL");
    case Kind::Text: return jet::enclosedIn(literal.value, u'\'');
    default: return literal.negative ? concatenated({u"(-", literal.value, u")"}) : literal.value;
    }
}

}  // namespace

std::optional<SimpleWrite> SimpleWrite::parse(const QString& jetSql) {
    Reader r(jetSql);
    SimpleWrite w;
    if (r.keyword(QLatin1StringView("insert"))) {
        w.insert = true;
        if (!r.keyword(QLatin1StringView("into")) || !r.name(w.table) || !r.symbol(u'(')) return std::nullopt;
        do {
            QString column;
            if (!r.name(column)) return std::nullopt;
            w.columns << column;
        } while (r.symbol(u','));
        if (!r.symbol(u')') || !r.keyword(QLatin1StringView("values")) || !r.symbol(u'(')) return std::nullopt;
        do {
            Literal value;
            if (!r.literal(value)) return std::nullopt;
            w.values << value;
        } while (r.symbol(u','));
        if (!r.symbol(u')') || !r.atEnd() || w.values.size() != w.columns.size()) return std::nullopt;
        return w;
    }
    if (!r.keyword(QLatin1StringView("update")) || !r.name(w.table) || !r.keyword(QLatin1StringView("set")) ||
        !assignments(r, w))
        return std::nullopt;
    if (r.keyword(QLatin1StringView("where")) && !conditions(r, w)) return std::nullopt;
    if (!r.atEnd()) return std::nullopt;
    return w;
}

std::optional<ResolvedWrite> resolveWrite(DbCore& core, const SimpleWrite& write) {
    using Literal = SimpleWrite::Literal;
    const TableInfo* info = core.catalog().table(write.table);
    if (!info) return std::nullopt;
    FieldRules& rules = core.fieldRules();
    std::vector<int> positions;
    positions.reserve(size_t(write.columns.size()));
    for (qsizetype k = 0; k < write.columns.size(); ++k) {
        const int i = rules.fieldPosition(*info, write.columns[k]);
        if (i < 0 || !suits(write.values[k], info->fields[i].type)) return std::nullopt;
        if (std::find(positions.begin(), positions.end(), i) != positions.end()) return std::nullopt;
        positions.push_back(i);
    }

    ResolvedWrite resolved;
    jet::Translation& t = resolved.translation;
    jet::WriteParts parts;
    parts.tableSql = jet::quoteIdentifier(write.table);
    parts.qualifier = parts.tableSql;
    parts.columns = write.columns;
    parts.values.reserve(write.values.size());
    for (const Literal& value : write.values) parts.values << literalSql(value);
    QString& sql = t.sql;
    sql.reserve(64 + 24 * write.columns.size());
    if (write.insert) {
        t.kind = jet::StatementKind::Insert;
        sql += concatenated({u"INSERT INTO ", parts.tableSql, u" ("});
        for (qsizetype k = 0; k < write.columns.size(); ++k) {
            if (k > 0) sql += QLatin1StringView(", ");
            jet::appendQuotedIdentifier(sql, write.columns[k]);
        }
        sql += QLatin1StringView(") VALUES (");
        sql += parts.values.join(QLatin1StringView(", "));
        sql += QLatin1Char(')');
    } else {
        t.kind = jet::StatementKind::Update;
        sql += concatenated({u"UPDATE ", parts.tableSql, u" SET "});
        for (qsizetype k = 0; k < write.columns.size(); ++k) {
            if (k > 0) sql += QLatin1StringView(", ");
            jet::appendQuotedIdentifier(sql, write.columns[k]);
            sql += concatenated({u" = ", parts.values[k]});
        }
        // The conditions as the translator nests them: ((a AND b) AND c).
        QString& where = parts.where;
        for (qsizetype k = 0; k < write.conditionColumns.size(); ++k) {
            const int i = rules.fieldPosition(*info, write.conditionColumns[k]);
            const Literal& value = write.conditionValues[k];
            if (i < 0 || !suits(value, info->fields[i].type)) return std::nullopt;
            QString condition = QStringLiteral("(");
            jet::appendQuotedIdentifier(condition, write.conditionColumns[k]);
            if (value.kind == Literal::Kind::Text) {
                condition += concatenated({u" = (", literalSql(value), u") COLLATE JETTEXT)"});
            } else {
                condition += concatenated({u" = ", literalSql(value), u")"});
            }
            where = k == 0 ? condition : concatenated({u"(", where, u" AND ", condition, u")"});
        }
        if (!where.isEmpty()) sql += concatenated({u" WHERE ", where});
    }
    t.targetTable = write.table;
    t.write = std::move(parts);
    resolved.plain = rules.literalsStand(*info, write, positions);
    return resolved;
}

}  // namespace kl::db
