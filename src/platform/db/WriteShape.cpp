#include "platform/db/WriteShape.h"

#include <QVarLengthArray>

namespace kl::db {

namespace {

// A name StatementShape::of reads as a word that changes which literals
// after it are values (ORDER, GROUP, PARAMETERS). (The words that change
// only the literal just after them, AS, IN and TOP, change none here: in a
// simple write a literal always follows a symbol, "(", ",", "=" or "-".)
bool isLowerWord(QStringView name, QLatin1StringView lower) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if ((c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) != char16_t(lower[i].unicode())) return false;
    }
    return true;
}

bool isShapeWord(QStringView name) {
    switch (name.size()) {
    case 5: return isLowerWord(name, QLatin1StringView("order")) || isLowerWord(name, QLatin1StringView("group"));
    case 10: return isLowerWord(name, QLatin1StringView("parameters"));
    default: return false;
    }
}

bool anyShapeWord(const SimpleWrite& write) {
    if (write.bareTable && isShapeWord(write.table)) return true;
    for (qsizetype k = 0; k < write.columns.size(); ++k) {
        if (write.bareColumns[k] && isShapeWord(write.columns[k])) return true;
    }
    for (qsizetype k = 0; k < write.conditionColumns.size(); ++k) {
        if (write.bareConditionColumns[k] && isShapeWord(write.conditionColumns[k])) return true;
    }
    return false;
}

// The literal a value of the write is in its shape, as StatementShape::of
// decides it with decimals as values; none when it stays part of the key
// (Null, a whole number past nine digits, a decimal with an exponent or
// past 15 digits). A number's sign is no part of it.
std::optional<StatementShape::Literal> shapeLiteral(const QString& sql, const SimpleWrite::Literal& value) {
    using Kind = SimpleWrite::Literal::Kind;
    const qsizetype at = value.value.data() - sql.constData();
    switch (value.kind) {
    case Kind::Null: return std::nullopt;
    case Kind::Text: return StatementShape::Literal{true, false, at - 1, value.value.size() + 2};
    case Kind::Whole:
        if (value.value.size() > StatementShape::kMaxDigits) return std::nullopt;
        return StatementShape::Literal{false, false, at, value.value.size()};
    case Kind::Decimal:
        if (value.value.size() > StatementShape::kMaxDecimalDigits + 1) return std::nullopt;
        for (const QChar c : value.value) {
            if (c == u'e' || c == u'E') return std::nullopt;
        }
        return StatementShape::Literal{false, true, at, value.value.size()};
    }
    return std::nullopt;
}

}  // namespace

bool actionLiterals(const QString& sql, const std::optional<SimpleWrite>& write,
                    QVarLengthArray<StatementShape::Literal, 16>& literals) {
    if (!write || anyShapeWord(*write)) return false;
    // The values stand in the text in the order read: an INSERT's, an
    // UPDATE's assignments, then its conditions.
    const auto add = [&](const SimpleWrite::Literal& value) {
        if (const auto literal = shapeLiteral(sql, value)) literals.append(*literal);
    };
    for (const SimpleWrite::Literal& value : write->values) add(value);
    for (const SimpleWrite::Literal& value : write->conditionValues) add(value);
    return true;
}

std::optional<StatementShape> actionShapeOf(const QString& sql, const std::optional<SimpleWrite>& write) {
    QVarLengthArray<StatementShape::Literal, 16> literals;
    if (!actionLiterals(sql, write, literals)) return StatementShape::of(sql, true, true);
    return StatementShape::withLiterals(sql, std::span<const StatementShape::Literal>(literals.data(),
                                                                                      size_t(literals.size())));
}

}  // namespace kl::db
