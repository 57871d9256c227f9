#pragma once

#include "platform/base/Variant.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kl::report {

// Values of named statement parameters, in the database layer's form.
using BoundValues = QList<QPair<QString, Variant>>;

// A record-selection formula turned into a condition of the database's SQL
// dialect. Every value of the formula is a named parameter of the condition
// ([SelFormula1], [SelFormula2]...) bound to `values`: nothing the formula
// holds is ever written into the SQL text.
struct SelectionCondition {
    QString sql;         // empty when the formula selects every record
    BoundValues values;  // in the order the placeholders appear
};

// Translates a record-selection formula in the report engine's syntax:
//   {Table.Field}            a field of the report's data; Table must be one
//                            of `tables` (letter case ignored); the rest,
//                            "Field" or "Source.Field", names the column
//   = <> < > <= >=           comparisons of fields and values
//   and  or  not  ( )        with not before and before or
//   isnull({Table.Field})    the field has no value
//   {T.F} in [v1, v2, ...]   one of the listed values
//   12  -3  2.5              numbers (a point for decimals)
//   'text'  "text"           texts; the quote written twice stands for itself
//   Date(2009, 12, 31)       a date
// Words are read ignoring letter case. Anything else is refused with a
// formula error (err::FormulaError), so is a formula whose brackets and
// "not"s nest more than 100 deep. An empty or blank formula selects every
// record.
SelectionCondition translateSelectionFormula(const QString& formula, const QStringList& tables);

// A text as a string literal of the formula language: between single
// quotes, each quote inside written twice, so that no value can end it.
QString formulaText(const QString& value);

}  // namespace kl::report
