#pragma once

#include <QString>
#include <QStringList>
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

    // What a maintainer needs to find the fault, never shown to the user:
    // for a database error the SQL as written, its translation, the
    // statement SQLite ran and SQLite's message with its extended code. One
    // line per fact, from the caller's request down to the engine's answer;
    // empty when nothing was added.
    QString detail() const { return detail_.join(u'\n'); }
    // Adds lines in front of the detail: each layer the error passes on its
    // way out adds what it was doing, so the outermost request reads first.
    // Passwords in connect strings (";pwd=...") are blanked on the way in.
    void addDetail(const QStringList& lines);
    void addDetail(const QString& line) { addDetail(QStringList{line}); }

private:
    int number_;
    QString description_;
    QString source_;
    QStringList detail_;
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
constexpr int InputPastEndOfFile = 62;
constexpr int DiskFull = 61;
}  // namespace err

// The platform's description of a runtime error number ("Overflow", "Tipo non
// corrispondente"...), from the one table of error texts.
QString standardErrorDescription(int number);

// Throws AppError(number, standardErrorDescription(number)).
[[noreturn]] void raiseError(int number, const QString& source = {});

}  // namespace kl
