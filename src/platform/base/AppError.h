#pragma once

#include <QString>
#include <stdexcept>

namespace kl {

// An error as the program reports it: the number and description that the
// messages quote ("Name - number - description"). Thrown by the platform
// layers and by business procedures alike.
class AppError : public std::runtime_error {
public:
    AppError(int number, const QString& description, const QString& source = {});

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    // The procedure or layer that raised it, when known (may be empty).
    const QString& source() const noexcept { return source_; }

    // "number - description", the usual tail of an error message.
    QString numberAndDescription() const;

private:
    int number_;
    QString description_;
    QString source_;
};

// Error numbers of the value rules, shared by every layer.
namespace err {
constexpr int Overflow = 6;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int InvalidProcedureCall = 5;
constexpr int OutOfMemory = 7;
constexpr int OutOfStringSpace = 14;
constexpr int InternalError = 51;
constexpr int SubscriptOutOfRange = 9;
constexpr int InvalidUseOfNull = 94;
constexpr int FileNotFound = 53;
constexpr int PathNotFound = 76;
constexpr int PermissionDenied = 70;
constexpr int FileAlreadyExists = 58;
constexpr int BadFileNameOrNumber = 52;
}  // namespace err

// Standard descriptions of the value-rule errors ("Overflow", "Type mismatch"...).
QString standardErrorDescription(int number);

// Throws AppError(number, standardErrorDescription(number)).
[[noreturn]] void raiseError(int number, const QString& source = {});

}  // namespace kl
