#pragma once

// Numeric constants of the database object model. Callers pass them as plain
// numbers (a field type 10, the option 128...), so the values are the ones the
// program has always used and must not change.

namespace kl {

// Field types.
namespace dbType {
constexpr int Boolean = 1;
constexpr int Byte = 2;
constexpr int Integer = 3;  // 16-bit
constexpr int Long = 4;     // 32-bit
constexpr int Currency = 5;
constexpr int Single = 6;
constexpr int Double = 7;
constexpr int Date = 8;
constexpr int Binary = 9;
constexpr int Text = 10;
constexpr int LongBinary = 11;
constexpr int Memo = 12;
constexpr int Guid = 15;
}  // namespace dbType

// Options of Database::execute and openRecordset.
constexpr int FailOnError = 128;
constexpr int ReadOnly = 4;

enum class RecordsetType {
    Default = 0,  // a table when the source names a local table, else a dynaset
    Table = 1,
    Dynaset = 2,
    Snapshot = 4,
    ForwardOnly = 8,
};

// Field attributes.
namespace fieldAttr {
constexpr int Fixed = 1;
constexpr int Variable = 2;
constexpr int AutoIncrement = 16;
constexpr int Updatable = 32;
}  // namespace fieldAttr

// Relation attributes (they add up).
namespace relationAttr {
constexpr int Unique = 1;
constexpr int DontEnforce = 2;
constexpr int Inherited = 4;
constexpr int UpdateCascade = 256;
constexpr int DeleteCascade = 4096;
constexpr int Left = 16777216;
constexpr int Right = 33554432;
}  // namespace relationAttr

// Edit state of a recordset.
enum class EditMode { None = 0, InProgress = 1, Add = 2 };

}  // namespace kl
