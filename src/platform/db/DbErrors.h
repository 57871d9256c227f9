#pragma once

#include "platform/base/AppError.h"

#include <QString>

namespace kl {

// Error numbers of the database layer: the numbers the program's messages and
// error handlers have always shown and tested.
namespace dberr {
constexpr int ReservedError = 3000;
constexpr int InvalidArgument = 3001;
constexpr int TableExists = 3010;
constexpr int NoCurrentIndex = 3019;
constexpr int ObjectNotFound = 3011;
constexpr int ObjectExists = 3012;
constexpr int UpdateWithoutEdit = 3020;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int DiskFull = 3026;
constexpr int SystemResourceExceeded = 3035;
constexpr int DiskError = 3043;
constexpr int RecordTooLarge = 3047;
constexpr int OperationCanceled = 3059;
constexpr int AmbiguousField = 3079;
constexpr int QuerySyntax = 3075;
constexpr int UnknownInsertField = 3127;
constexpr int UnionColumnCount = 3307;
constexpr int ValuesAndFieldsDiffer = 3346;
constexpr int QueryTooComplex = 3360;
constexpr int ReadOnlyObject = 3027;
constexpr int InvalidPassword = 3031;
constexpr int NoTransaction = 3034;
constexpr int FileInUse = 3045;
constexpr int CorruptDatabase = 3049;
constexpr int CannotOpenFile = 3051;
constexpr int NullInIndex = 3058;
constexpr int TooFewParameters = 3061;
constexpr int CannotExecuteSelect = 3065;
constexpr int InputTableNotFound = 3078;
constexpr int UndefinedFunction = 3085;
constexpr int InvalidName = 3125;
constexpr int FieldTooSmall = 3163;
constexpr int FieldNotUpdatable = 3164;
constexpr int RecordDeleted = 3167;
constexpr int DuplicateFieldName = 3191;
constexpr int DatabaseExists = 3204;
constexpr int InvalidOperation = 3219;
constexpr int InvalidFieldType = 3259;
constexpr int NoFieldDefined = 3264;
constexpr int ItemNotFound = 3265;
constexpr int PropertyNotFound = 3270;
constexpr int IndexFieldCannotBeDeleted = 3280;
constexpr int PrimaryKeyExists = 3283;
constexpr int InRelationship = 3303;
constexpr int RequiredField = 3314;
constexpr int ZeroLengthField = 3315;
constexpr int UnrecognizedFormat = 3343;
constexpr int DatabaseOpenedExclusively = 3356;
constexpr int AlreadyInCollection = 3367;
constexpr int TableDoesNotExist = 3376;
constexpr int IndexNameExists = 3375;
constexpr int ObjectInvalid = 3420;
constexpr int DataTypeConversion = 3421;
constexpr int TypeMismatchInExpression = 3464;
constexpr int NotAnIndex = 3800;
// The provider's "row cannot be located for updating" (0x80040E38): a
// recordset's update found the row changed since it was read.
constexpr int RowChangedSinceRead = static_cast<int>(0x80040E38);
}  // namespace dberr

// The description of a database error; `arg` fills the name the message
// quotes (a table, a field, a file), where it has one.
QString dbErrorDescription(int number, const QString& arg = QString());

// Throws AppError(number, dbErrorDescription(number, arg)).
[[noreturn]] void raiseDbError(int number, const QString& arg = QString());

// Throws the error of the system's failure `systemError` (an errno value) on
// the file `path`: 3026 when the disk has no room for it (or the file may
// grow no more), 3051 naming the file when it may not be opened or written,
// 3043 for any other failure of the disk.
[[noreturn]] void raiseFileError(int systemError, const QString& path);

}  // namespace kl
