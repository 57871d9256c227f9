#include "platform/base/AppError.h"

#include "platform/base/Secrets.h"

namespace kl {

AppError::AppError(int number, const QString& description, const QString& source)
    : std::runtime_error(QString("%1 - %2").arg(number).arg(description).toStdString()),
      number_(number),
      description_(description),
      source_(source) {}

QString AppError::numberAndDescription() const { return QString("%1 - %2").arg(number_).arg(description_); }

void AppError::addDetail(const QStringList& lines) {
    QStringList clean;
    for (const QString& line : lines) clean << withoutSecrets(line);
    detail_ = clean + detail_;
}

QString standardErrorDescription(int number) {
    switch (number) {
    case err::InvalidProcedureCall: return "Invalid procedure call or argument";
    case err::Overflow: return "Overflow";
    case err::OutOfMemory: return "Out of memory";
    case err::OutOfStringSpace: return "Out of string space";
    case err::InternalError: return "Internal error";
    case err::SubscriptOutOfRange: return "Subscript out of range";
    case err::DivisionByZero: return "Division by zero";
    case err::TypeMismatch: return "Type mismatch";
    case err::BadFileNameOrNumber: return "Bad file name or number";
    case err::FileNotFound: return "File not found";
    case err::InputPastEndOfFile: return "Input past end of file";
    case err::FileAlreadyExists: return "File already exists";
    case err::PermissionDenied: return "Permission denied";
    case err::PathNotFound: return "Path not found";
    case err::InvalidUseOfNull: return "Invalid use of Null";
    default: return QString("Application-defined or object-defined error");
    }
}

void raiseError(int number, const QString& source) { throw AppError(number, standardErrorDescription(number), source); }

}  // namespace kl
