#include "platform/jetsql/JetErrors.h"

#include "platform/jetsql/JetSql.h"

#include <QRegularExpression>

namespace kl::jet {

int errorNumber(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::StringSyntax:
    case ErrorKind::DateSyntax: return 3075;
    default: return int(kind);
    }
}

namespace {

QString describe(ErrorKind kind, const QString& fragment) {
    switch (kind) {
    case ErrorKind::Expression:
        return QStringLiteral("Syntax error (missing operator) in query expression '%1'.").arg(fragment);
    case ErrorKind::StringSyntax:
        return QStringLiteral("Syntax error in string in query expression '%1'.").arg(fragment);
    case ErrorKind::DateSyntax: return QStringLiteral("Syntax error in date in query expression '%1'.").arg(fragment);
    case ErrorKind::UndefinedFunction: return QStringLiteral("Undefined function '%1' in expression.").arg(fragment);
    case ErrorKind::InvalidStatement:
        return QStringLiteral(
            "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', "
            "'SELECT', or 'UPDATE'.");
    case ErrorKind::FromClause: return QStringLiteral("Syntax error in FROM clause.");
    case ErrorKind::InsertInto: return QStringLiteral("Syntax error in INSERT INTO statement.");
    case ErrorKind::JoinOperation: return QStringLiteral("Syntax error in JOIN operation.");
    case ErrorKind::OrderBy: return QStringLiteral("Syntax error in ORDER BY clause.");
    case ErrorKind::SelectStatement:
        return QStringLiteral(
            "The SELECT statement includes a reserved word or an argument name "
            "that is misspelled or missing, or the punctuation is incorrect.");
    case ErrorKind::AfterEnd: return QStringLiteral("Characters found after end of SQL statement.");
    case ErrorKind::Update: return QStringLiteral("Syntax error in UPDATE statement.");
    case ErrorKind::Delete: return QStringLiteral("Specify the table containing the records you want to delete.");
    case ErrorKind::CreateTable: return QStringLiteral("Syntax error in CREATE TABLE statement.");
    case ErrorKind::CreateIndex: return QStringLiteral("Syntax error in CREATE INDEX statement.");
    case ErrorKind::FieldDefinition: return QStringLiteral("Syntax error in field definition.");
    case ErrorKind::AlterTable: return QStringLiteral("Syntax error in ALTER TABLE statement.");
    case ErrorKind::Drop: return QStringLiteral("Syntax error in DROP TABLE or DROP INDEX.");
    case ErrorKind::Constraint: return QStringLiteral("Syntax error in CONSTRAINT clause.");
    case ErrorKind::Parameters: return QStringLiteral("Syntax error in PARAMETERS clause.");
    }
    return QStringLiteral("Syntax error.");
}

const QString kPrefix = QStringLiteral("kl-error ");

}  // namespace

void throwSyntax(ErrorKind kind, const QString& fragment) {
    throw AppError(errorNumber(kind), describe(kind, fragment.trimmed()), QStringLiteral("jetsql"));
}

QString encodeFunctionError(const AppError& e) {
    return kPrefix + QString::number(e.number()) + u':' + e.description();
}

std::optional<AppError> functionError(const QString& sqliteMessage) {
    static const QRegularExpression re(QStringLiteral("kl-error (-?\\d+):(.*)"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(sqliteMessage);
    if (!m.hasMatch()) return std::nullopt;
    return AppError(m.captured(1).toInt(), m.captured(2), QStringLiteral("jetsql"));
}

}  // namespace kl::jet
