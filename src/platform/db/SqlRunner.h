#pragma once

#include "platform/base/Variant.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/StatementPool.h"
#include "platform/db/StatementShapes.h"
#include "platform/jetsql/JetSql.h"

#include <QList>
#include <QPair>
#include <QString>

namespace kl::db {

class DbCore;
struct SimpleWrite;

// The SQLite text of a write run without FailOnError: the engine skips the
// rows that break a rule and goes on with the others.
QString skippingRows(const QString& sql);

// Values of named parameters (a PARAMETERS declaration, or a stored query's
// parameters), matched ignoring letter case.
using Parameters = QList<QPair<QString, Variant>>;

// Runs statements written in the engine's dialect: translates them, applies
// DDL through the catalogue, makes SELECT ... INTO tables with the source
// columns' types, and runs INSERT / UPDATE / DELETE with the engine's
// failure rules (without FailOnError the rows that break a rule are skipped
// and the statement goes on; with it the statement fails and changes nothing).
class SqlRunner {
public:
    explicit SqlRunner(DbCore& core) : core_(core) {}

    // Errors leaving these carry in their detail the SQL as written
    // ("SQL: ...") and, once translated, the translation ("Translation: ...").
    // A select's kept translation gives `selectKey` the key of its SQLite
    // text (StatementPool.h); it is left as it is otherwise.
    jet::Translation translate(const QString& jetSql, StatementKey* selectKey = nullptr);
    // Runs an action or DDL statement; returns the rows it changed.
    int execute(const QString& jetSql, int options, const Parameters& parameters = {});
    int execute(const jet::Translation& t, int options, const Parameters& parameters);
    // The output column names of a select of SQLite's, in order, as its
    // prepared statement gives them.
    QStringList columnNames(const QString& sql);
    // Prepares a select and binds its parameters; 3219 for another statement.
    SqlStatement prepareSelect(const jet::Translation& t, const Parameters& parameters);

    // Binds the declared parameters; 3061 when some have no value. Each
    // takes the first value of its name (letter case aside). With
    // `declaredDistinct` (no two declared names alike), values given in the
    // declared order under their names, as programs mostly give them, bind
    // by their places.
    static void bindParameters(SqlStatement& st, const QStringList& declared, const Parameters& values,
                               bool declaredDistinct = false);
    // Whether no two of the names are alike, letter case aside.
    static bool distinctNames(const QStringList& names);

    // The detail lines that name a statement as written and its translation.
    static QString writtenLine(const QString& jetSql) { return QStringLiteral("SQL: ") + jetSql; }
    static QString translationLine(const QString& sql) { return QStringLiteral("Translation: ") + sql; }

private:
    int run(const jet::Translation& t, int options, const Parameters& parameters);
    int runAction(const jet::Translation& t, int options, const Parameters& parameters);
    // The SQLite statement that runs an INSERT, UPDATE or DELETE.
    QString actionSql(const jet::Translation& t, bool failOnError);
    // Statements of one shape (StatementShapes.h): the template made once
    // the shape is seen again, and the run of a statement through it.
    void makeShape(ShapeCache::Entry& entry, const StatementShape& shape, const QString& jetSql,
                   const jet::Translation& t, bool failOnError);
    // `read`: the statement already read as a simple write, if it was.
    int runShape(ShapeTemplate& shape, const StatementShape& literals, const QString& jetSql,
                 const Parameters& parameters, const std::optional<SimpleWrite>* read = nullptr);
    // The template's plain form (ShapeTemplate::plainSql), when the shape is
    // a simple INSERT whose plain translations prove it.
    void makePlainShape(ShapeTemplate& made, const StatementShape& shape, const QString& jetSql, bool failOnError);
    // Binds a statement's literals as the template's parameters.
    void bindLiterals(SqlStatement& st, const ShapeTemplate& shape, const QList<bool>& used,
                      const StatementShape& literals, const QString& jetSql);
    // A simple write (SimpleWrites.h) whose values need no rule calls.
    int runPlain(const jet::Translation& t, bool failOnError);
    int runSelectInto(const jet::Translation& t, const Parameters& parameters);
    void applyDdl(const jet::Translation& t);

    DbCore& core_;
};

}  // namespace kl::db
