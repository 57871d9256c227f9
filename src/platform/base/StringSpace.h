#pragma once

#include <QtGlobal>

namespace kl {

// The longest text the program builds on request (Space, text joined by "&"
// in a query): 64 Mi characters (128 MB). The original's texts may reach
// about 2^31 characters, but only as far as memory allows; here a length
// taken from outside input (a query, a file) never asks for gigabytes.
constexpr qint64 kMaxTextLength = 64LL * 1024 * 1024;

// Raises 14 (out of string space) when a text of `length` characters would
// pass kMaxTextLength.
void checkTextLength(qint64 length);

}  // namespace kl
