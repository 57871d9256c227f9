#pragma once

#include <QString>

namespace kl::jet {

// What the translator knows of a value's type, for the choices that depend
// on it (+ between texts, dates shown as text, text comparisons).
enum class ValueType { Unknown, Text, Number, Date, Boolean };

// How a function of the engine's SQL is written in SQLite.
struct FunctionInfo {
    enum class Form {
        Scalar,     // sqlName(args...)
        DateFlag,   // sqlName(args..., 1 when the first argument is a date, else 0)
        Aggregate,  // sqlName(args) or count(*)
        IIf,        // CASE WHEN c THEN a ELSE b END
        Nz,         // coalesce(x, default or '')
        IsNull,     // (x IS NULL), a condition
    };
    const char* name;  // the engine's name, lower case
    int minArgs;
    int maxArgs;
    Form form;
    const char* sqlName;  // registered (or built-in) SQLite function
    ValueType result;     // Unknown: that of the first argument
};

// The function of that name (letter case and a trailing '$' ignored), or null.
const FunctionInfo* findFunction(const QString& name);

}  // namespace kl::jet
