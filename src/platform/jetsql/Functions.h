#pragma once

#include "platform/base/Variant.h"

#include <sqlite3.h>

#include <vector>

namespace kl::jet {

// The registered SQL functions, by family (each file registers its own).
void registerConversionFunctions(sqlite3* db);
void registerTextFunctions(sqlite3* db);
void registerNumberFunctions(sqlite3* db);
void registerDateFunctions(sqlite3* db);
void registerAggregates(sqlite3* db);

// Shared by the families: a value as a date serial (numbers are serials,
// texts are read as dates), raising 13 when it is neither.
double serialOf(const Variant& v);
// A whole-number argument (a length, a position), rounded half to even.
qint64 wholeNumber(const Variant& v);

}  // namespace kl::jet
