#pragma once

#include "platform/base/AppError.h"

#include <QString>

namespace kl::jet {

// The syntax errors of the engine, with its numbers.
enum class ErrorKind {
    Expression = 3075,     // syntax error (missing operator) in query expression
    StringSyntax = 30751,  // 3075, in a string
    DateSyntax = 30752,    // 3075, in a date
    UndefinedFunction = 3085,
    InvalidStatement = 3129,
    FromClause = 3131,
    InsertInto = 3134,
    JoinOperation = 3135,
    OrderBy = 3138,
    SelectStatement = 3141,
    AfterEnd = 3142,
    Update = 3144,
    Delete = 3128,
    CreateTable = 3290,
    CreateIndex = 3291,
    FieldDefinition = 3292,
    AlterTable = 3293,
    Drop = 3295,
    Constraint = 3289,
    Parameters = 3323,
};

// The engine's number for a kind (StringSyntax and DateSyntax are 3075).
int errorNumber(ErrorKind kind);

// Throws the AppError of a syntax error; `fragment` is the part of the
// statement quoted by expression errors.
[[noreturn]] void throwSyntax(ErrorKind kind, const QString& fragment = QString());

// The message a registered function hands to sqlite3_result_error for an
// AppError, and back (see functionError in JetSql.h).
QString encodeFunctionError(const AppError& e);

}  // namespace kl::jet
