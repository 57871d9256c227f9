#pragma once

#include "platform/base/Variant.h"

#include <sqlite3.h>

#include <vector>

namespace kl::jet {

// Values between SQLite and the value rules: INTEGER is a Long (a Double
// beyond 32 bits), REAL a Double (dates arrive as their serial), TEXT a
// String, BLOB Binary, NULL Null.
Variant fromSqlite(sqlite3_value* v);

// Booleans go back as -1/0, Currency and Date as REAL, Empty as NULL.
void setResult(sqlite3_context* ctx, const Variant& v);

// A registered scalar function: takes the arguments as values, returns the
// result; may throw AppError, which becomes the statement's error.
using ScalarFunction = Variant (*)(const std::vector<Variant>& args);

struct ScalarDefinition {
    const char* name;
    int argumentCount;  // -1: any number
    ScalarFunction function;
    bool nullGivesNull;  // a Null argument gives Null without calling the function
    bool deterministic;
};

void registerScalar(sqlite3* db, const ScalarDefinition& def);

}  // namespace kl::jet
