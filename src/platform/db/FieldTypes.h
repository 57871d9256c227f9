#pragma once

#include <QString>

namespace kl::db {

// How a field type is written in the SQLite schema and in the dialect's DDL.

// The declared column type of the SQLite schema: the original type name
// ("TEXT(50)", "LONG", "DATETIME", "YESNO", "CURRENCY"...), which also gives
// SQLite the storage affinity we want. Memo is declared "MEMO TEXT" so that it
// keeps text affinity.
QString declaredType(int type, int size, bool counter);

// The field type of a declared column type (0 when not one of ours); fills
// `size` for text and `counter` for autoincrement columns when given.
int typeFromDeclared(const QString& declared, int* size = nullptr, bool* counter = nullptr);

// The dialect's canonical names ("TEXT", "MEMO", "BYTE", "INTEGER", "LONG",
// "COUNTER", "SINGLE", "DOUBLE", "CURRENCY", "DATETIME", "YESNO", "BINARY",
// "LONGBINARY", "GUID") and back.
QString canonicalTypeName(int type, bool counter);
int typeFromCanonical(const QString& name, bool* counter = nullptr);

// The size the engine reports for a type (text: its length; 0 for memo).
int fixedSize(int type);
// Text fields created without a size.
constexpr int DefaultTextSize = 255;

bool isTextType(int type);
bool isValidFieldType(int type);

}  // namespace kl::db
