#pragma once

#include <QString>

namespace kl {

// The description the platform gives an error number, in the users' language
// (Italian), with "%1" where the text quotes a name (a table, a field, a
// file). Empty for a number the platform has no text for. The runtime's
// trappable errors, the database engine's errors and the SQL translator's
// syntax errors share this one table, so every "number - description" a box
// or a log shows reads the same words.
QString errorTextPattern(int number);

}  // namespace kl
