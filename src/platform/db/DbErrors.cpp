#include "platform/db/DbErrors.h"

namespace kl {

namespace {

QString pattern(int number) {
    switch (number) {
    case dberr::InvalidArgument: return "Invalid argument.";
    case dberr::TableExists: return "Table '%1' already exists.";
    case dberr::NoCurrentIndex: return "Operation invalid without a current index.";
    case dberr::InvalidName: return "'%1' is not a valid name.";
    case dberr::InvalidFieldType: return "Invalid field data type.";
    case dberr::NoFieldDefined: return "No field defined--cannot append TableDef or Index.";
    case dberr::TableDoesNotExist: return "Table '%1' does not exist.";
    case dberr::NotAnIndex: return "'%1' is not an index in this table.";
    case dberr::ObjectNotFound: return "The database engine could not find the object '%1'.";
    case dberr::ObjectExists: return "Object '%1' already exists.";
    case dberr::UpdateWithoutEdit: return "Update or CancelUpdate without AddNew or Edit.";
    case dberr::NoCurrentRecord: return "No current record.";
    case dberr::DuplicateKey:
        return "The changes you requested to the table were not successful because they would "
               "create duplicate values in the index, primary key, or relationship.";
    case dberr::FileNotFound: return "Could not find file '%1'.";
    case dberr::ReadOnlyObject: return "Cannot update. Database or object is read-only.";
    case dberr::InvalidPassword: return "Not a valid password.";
    case dberr::NoTransaction:
        return "You tried to commit or rollback a transaction without first beginning a "
               "transaction.";
    case dberr::FileInUse: return "Could not use '%1'; file already in use.";
    case dberr::CorruptDatabase:
        return "Cannot open database '%1'. It may not be a database that your application "
               "recognizes, or the file may be corrupt.";
    case dberr::CannotOpenFile:
        return "The database engine cannot open or write to the file '%1'. It is already opened "
               "exclusively by another user, or you need permission to view and write its data.";
    case dberr::NullInIndex: return "Index or primary key cannot contain a Null value.";
    case dberr::TooFewParameters: return "Too few parameters. Expected %1.";
    case dberr::CannotExecuteSelect: return "Cannot execute a select query.";
    case dberr::InputTableNotFound:
        return "The database engine cannot find the input table or query '%1'. Make sure it "
               "exists and that its name is spelled correctly.";
    case dberr::UndefinedFunction: return "Undefined function '%1' in expression.";
    case dberr::FieldTooSmall:
        return "The field is too small to accept the amount of data you attempted to add. Try "
               "inserting or pasting less data.";
    case dberr::FieldNotUpdatable: return "Field cannot be updated.";
    case dberr::RecordDeleted: return "Record is deleted.";
    case dberr::DuplicateFieldName: return "Cannot define field '%1' more than once.";
    case dberr::DatabaseExists: return "Database already exists.";
    case dberr::InvalidOperation: return "Invalid operation.";
    case dberr::ItemNotFound: return "Item not found in this collection.";
    case dberr::PropertyNotFound: return "Property not found.";
    case dberr::IndexFieldCannotBeDeleted:
        return "Cannot delete a field that is part of an index or is needed by the system.";
    case dberr::PrimaryKeyExists: return "Primary key already exists.";
    case dberr::InRelationship: return "Cannot delete or change '%1'. It is part of one or more relationships.";
    case dberr::RequiredField:
        return "The field '%1' cannot contain a Null value because the Required property for "
               "this field is set to True. Enter a value in this field.";
    case dberr::ZeroLengthField: return "Field '%1' cannot be a zero-length string.";
    case dberr::UnrecognizedFormat: return "Unrecognized database format '%1'.";
    case dberr::DatabaseOpenedExclusively:
        return "You attempted to open a database that is already opened exclusively by another "
               "user or program ('%1'). Try again when the database is available.";
    case dberr::AlreadyInCollection: return "Cannot append. An object with that name already exists in the collection.";
    case dberr::IndexNameExists: return "Table already has an index named '%1'.";
    case dberr::ObjectInvalid: return "Object invalid or no longer set.";
    case dberr::RowChangedSinceRead:
        return "Row cannot be located for updating. Some values may have been changed since it was last read.";
    case dberr::DataTypeConversion: return "Data type conversion error.";
    case dberr::TypeMismatchInExpression: return "Data type mismatch in criteria expression.";
    case dberr::DiskFull: return "Not enough space on disk.";
    case dberr::SystemResourceExceeded: return "System resource exceeded.";
    case dberr::DiskError: return "Disk or network error.";
    case dberr::RecordTooLarge: return "Record is too large.";
    case dberr::OperationCanceled: return "Operation canceled by user.";
    case dberr::AmbiguousField:
        return "The specified field '%1' could refer to more than one table listed in the FROM clause of your SQL "
               "statement.";
    case dberr::QuerySyntax: return "Syntax error (missing operator) in query expression '%1'.";
    case dberr::UnknownInsertField:
        return "The INSERT INTO statement contains the following unknown field name: '%1'. Make sure you have "
               "typed the name correctly, and try the operation again.";
    case dberr::UnionColumnCount:
        return "The number of columns in the two selected tables or queries of a union query do not match.";
    case dberr::ValuesAndFieldsDiffer: return "Number of query values and destination fields are not the same.";
    case dberr::QueryTooComplex: return "Query is too complex.";
    case dberr::ReservedError: return "The database engine could not complete the operation. %1";
    default: return QString();
    }
}

}  // namespace

QString dbErrorDescription(int number, const QString& arg) {
    QString text = pattern(number);
    if (text.isEmpty()) return standardErrorDescription(number);
    if (text.contains("%1")) text = text.arg(arg);
    return text.trimmed();
}

void raiseDbError(int number, const QString& arg) {
    throw AppError(number, dbErrorDescription(number, arg), QStringLiteral("database"));
}

}  // namespace kl
