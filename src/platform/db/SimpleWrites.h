#pragma once

#include "platform/jetsql/JetSql.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <optional>
#include <vector>

namespace kl::db {

class DbCore;
struct TableInfo;

// The commonest writes of a program, written with literal values only:
//   INSERT INTO T (A, B, ...) VALUES (literal, literal, ...)
//   UPDATE T SET A = literal, ... [WHERE K = literal AND ...]
// where each literal is NULL, a number ("12", "-3", "2.5", "1.5e3") or a
// quoted text, numbers going to fields of numbers and texts to text and
// memo fields (a condition compares no Null). The layer translates these
// itself, to exactly the SQL the dialect's translator gives them, and checks
// their values against the fields' rules in C++: a statement whose values
// break no rule and need no conversion runs as translated, without the rule
// calls of FieldRules::ruledStatement, so that SQLite compiles no more than
// the statement. Anything else, or a name that is not one of the table's
// fields, a reserved word or a function, is left to the translator.
struct SimpleWrite {
    struct Literal {
        enum class Kind { Null, Whole, Decimal, Text };
        Kind kind = Kind::Null;
        // A number's digits (without its sign); a text as written between
        // its quotes, a quote in it doubled.
        QStringView value;
        char16_t quote = 0;
        bool negative = false;

        QString text() const;      // a text's value
        qsizetype length() const;  // the characters of a text's value
    };
    // Made as the members say, without first zeroing the parts' room (as
    // `SimpleWrite{}` or emplace() would do for an implicit constructor).
    SimpleWrite() {}

    bool insert = false;
    // The parts point into the statement read: it must outlive them. Names
    // are as written, unbracketed.
    QStringView table;
    bool bareTable = false;  // written without brackets
    QVarLengthArray<QStringView, 16> columns;
    QVarLengthArray<bool, 16> bareColumns;  // per column: written without brackets
    QVarLengthArray<Literal, 16> values;
    QVarLengthArray<QStringView, 4> conditionColumns;  // WHERE column = literal AND ...
    QVarLengthArray<bool, 4> bareConditionColumns;
    QVarLengthArray<Literal, 4> conditionValues;

    // The statement's parts; none when it is not of the forms above.
    static std::optional<SimpleWrite> parse(const QString& jetSql);
    // The same reading into `write`, new: whether the statement is of the
    // forms above (when not, what `write` holds means nothing).
    static bool parseInto(const QString& jetSql, SimpleWrite& write);
    // A text that is one literal of the forms above, read as parse reads
    // it (the literal points into `written`); none otherwise.
    static std::optional<Literal> literalOf(QStringView written);
};

// Where a name may stand without brackets, as the translator reads it: not
// at all (a reserved word), as a column written (a constant or function of
// the dialect, which a condition would read as such), or anywhere.
enum class BareName { Refused, AsColumn, Anywhere };
BareName bareNameUse(const QString& name);

// A simple write on a table of the file: its translation and whether it
// runs as translated.
struct ResolvedWrite {
    ResolvedWrite() {}  // (as SimpleWrite's)

    // Its SQL and kind; its target and parts (jet::WriteParts) only when it
    // does not run as translated (or they are asked for), for the rule
    // calls: a write run as translated needs neither.
    jet::Translation translation;
    // The table written and the field each column names (its position in
    // the table), valid while the catalogue stands.
    const TableInfo* table = nullptr;
    QVarLengthArray<int, 16> positions;
    // The values break no rule and need no conversion, and an INSERT leaves
    // out only fields whose defaults do neither.
    bool plain = false;
};

// Resolves the write against the file's catalogue; none when its table or
// a field is unknown or a value's kind does not suit its field. With
// `withParts` the translation has its parts in any case.
std::optional<ResolvedWrite> resolveWrite(DbCore& core, const SimpleWrite& write, bool withParts = false);

// Whether the write resolves and runs as translated (ResolvedWrite::plain),
// without making its translation.
bool runsAsTranslated(DbCore& core, const SimpleWrite& write);

}  // namespace kl::db
