#pragma once

// Translation of the desktop engine's SQL dialect to SQLite SQL, parsing of its
// DDL, and the SQL functions / collation every connection needs.
//
// Storage conventions shared with the database layer (platform/db):
//  - Text and Memo columns are TEXT COLLATE JETTEXT (case-insensitive for every
//    Unicode letter, accents kept distinct).
//  - Yes/No is INTEGER -1/0; Date/Time is REAL, the serial day number
//    (days since 30/12/1899, time as the fraction), as kl::Variant's Date.
//  - Null is SQL NULL.
//
// The translator is a tokenizer + recursive-descent parser of bounded depth
// (Parser::kMaxNesting, kMaxHeight): anything it cannot read, or nested too
// deeply to read, throws kl::AppError with the engine's numbers (3075 expression,
// 3085 undefined function, 3129 unknown statement, 3131 FROM clause, 3135
// JOIN, 3138 ORDER BY, 3141 SELECT list, 3142 text after the end, 3144
// UPDATE, 3134 INSERT INTO, 3128 DELETE over a join without its table,
// 3323 PARAMETERS, 3464 a number compared with a text, 3290 CREATE TABLE, 3291 CREATE INDEX, 3292 field
// definition, 3293 ALTER TABLE, 3295 DROP, 3289 CONSTRAINT).
//
// What the translation does:
//  - names: [bracketed names], T.F, T!F; the output columns are named as the
//    engine names them: an alias, the field's name, "Table.Field" when two
//    output columns of the sources share a field name (also under * and T.*,
//    which are then written out from columnsOf), Expr1000... for unnamed
//    expressions. References Qry.Table.Field, [Qry].[Table.Field],
//    [Table.Field] and Table.Field (Table not in FROM, Qry having such a
//    column) reach those columns. Table.Field, Table not in FROM and no
//    column so named, reaches the one column Field of a stored query of the
//    FROM clause that takes it from its own source Table (directly, or
//    through the stored queries it reads): see
//    SchemaLookup::storedQueryText.
//  - types: a computed column has the type the engine gives it
//    (Translation::columnTypes, FieldTypeOf.cpp); Currency sums, differences
//    and products are rounded to four decimals as the engine's scaled
//    integers are; a number field compared with a text literal is 3464.
//  - literals: 'text' and "text", #dates# (month first) as serials, True/
//    Yes -1, False/No 0, &H hex.
//  - operators: & (Null parts are empty; Null only when all are Null), +
//    (text + text joins, else adds; Null propagates), / (always real), \ and
//    Mod (operands rounded half to even), ^, Not/And/Or/Xor/Eqv/Imp, Like
//    (engine wildcards, jet_like), Between, In (list / subquery), Is [Not]
//    Null, Exists, scalar subqueries. Comparisons used as values give -1/0;
//    text comparisons ignore case (JETTEXT).
//  - statements: SELECT [DISTINCT|DISTINCTROW] [TOP n [PERCENT]] ... [INTO t [IN f]]
//    FROM (tables, stored queries, subqueries, comma lists, INNER/LEFT/RIGHT
//    joins nested in parentheses; RIGHT JOIN is written as a LEFT JOIN with
//    the sides swapped) [IN f] WHERE / GROUP BY / HAVING / UNION [ALL] /
//    ORDER BY; TOP with ORDER BY keeps the rows tied with the last one,
//    PERCENT rounds up; DISTINCTROW keeps one row per distinct record of
//    the tables the output takes fields from (SelectPredicates.cpp; what
//    cannot be written so is refused with 3141, never run otherwise);
//    INSERT INTO t [IN f] [(cols)] VALUES (...) | SELECT ... (a SELECT of
//    * or T.* only, without (cols), fills t's fields by name: 3127 for a
//    field t lacks);
//    UPDATE t | join SET ... WHERE (over a join: UPDATE ... FROM a SELECT of
//    the new values keyed by the target's rowid); DELETE [*|T.*] FROM ...
//    (over a join: by the target's rowid); PARAMETERS; [;database=f].T and
//    IN 'f' through SchemaLookup::attach.
//  - functions: see FunctionTable.cpp (IIf, Nz, IsNull, Sum, Count, Avg, Min,
//    Max, First, Last, CStr, Format, Val, CLng, CInt, CByte, CDbl, CSng,
//    CCur, CBool, CDate, DateValue, Str, Int, Fix, Abs, Sgn, Round, Left,
//    Right, Mid, Len, Trim, LTrim, RTrim, UCase, LCase, InStr, Space, Date,
//    Now, Time, Year, Month, Day, Hour, Minute, Second, DateSerial; the $
//    forms too), on the value rules of VbConvert.h / VbFormat.h.

#include "platform/base/AppError.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct sqlite3;

namespace kl::jet {

// What the translator needs to know about the database it translates for.
// Implemented by the database layer over its catalogue.
struct SchemaLookup {
    virtual ~SchemaLookup() = default;
    // Column names of a table or stored query, in order; empty if unknown.
    // A table name may come qualified with an attached schema alias
    // ("aux1.Tab") when it lives in another database file. For a stored
    // query these are the view's output names (which may be "Table.Field").
    virtual QStringList columnsOf(const QString& tableOrQuery) const = 0;
    virtual bool exists(const QString& tableOrQuery) const = 0;
    // Makes another database file reachable from this connection
    // ([;database=f].T, IN 'f'); returns the schema alias the SQL must use.
    virtual QString attach(const QString& filePath) = 0;
    // The canonical type name of a column (see ColumnDdl::type: "TEXT",
    // "LONG", "DATETIME"...), or empty when unknown. Optional: with it the
    // translator knows Date columns (shown as dates by CStr, Format and &,
    // since SQLite holds them as numbers) and leaves out needless text
    // collations on numeric comparisons. Values written by INSERT/UPDATE are
    // not converted here: the database layer converts them to the field type.
    virtual QString columnType(const QString& tableOrQuery, const QString& column) const {
        Q_UNUSED(tableOrQuery);
        Q_UNUSED(column);
        return {};
    }
    // The original text of a stored query (as saved, in the engine's
    // dialect), or empty for a table or an unknown name. Asked with the
    // name as the statement's FROM clause gives it (never qualified by an
    // attached alias: stored queries of other files are not looked into).
    // Optional: with it, Table.Field where Table is not a source of the FROM
    // clause reaches the column Field that a stored query of the FROM clause
    // takes from its own source Table, as the engine resolves it; the
    // translator parses the text to learn where each output column comes
    // from, and does so again for the stored queries that query reads.
    virtual QString storedQueryText(const QString& query) const {
        Q_UNUSED(query);
        return {};
    }
    // What the translator learnt of a stored query by reading its text
    // (under a key of its own), kept for the statements that follow while
    // the catalogue and the views stand. Optional: without it each statement
    // reads the stored queries it names again.
    virtual std::shared_ptr<const void> learnt(const QString& key) const {
        Q_UNUSED(key);
        return nullptr;
    }
    virtual void learn(const QString& key, std::shared_ptr<const void> what) const {
        Q_UNUSED(key);
        Q_UNUSED(what);
    }
};

enum class StatementKind {
    Select,
    Insert,
    Update,
    Delete,
    SelectInto,
    CreateTable,
    AlterTable,
    DropTable,
    CreateIndex,
    DropIndex,
    Other
};

// One column of CREATE TABLE / ALTER TABLE ADD COLUMN.
// `type` is the canonical original type name: "TEXT", "MEMO", "BYTE",
// "INTEGER" (16-bit), "LONG", "COUNTER", "SINGLE", "DOUBLE", "CURRENCY",
// "DATETIME", "YESNO", "BINARY", "LONGBINARY", "GUID". In the dialect's DDL
// the word INTEGER (and INT) is the 32-bit LONG; SHORT/SMALLINT is INTEGER.
// TEXT(n)/CHAR(n)/VARCHAR(n) give "TEXT" with size n (255 when no size is
// given); BINARY has its size (510 by default); other types have size 0.
struct ColumnDdl {
    QString name;
    QString type;
    int size = 0;
    bool notNull = false;
    bool primaryKey = false;  // column-level PRIMARY KEY
    bool unique = false;      // column-level UNIQUE
    QString constraintName;   // name of that PRIMARY KEY / UNIQUE (CONSTRAINT x), if written
};

// A parsed DDL statement, applied by the database layer (which owns the
// catalogue). Which members are meaningful depends on the statement:
//  CREATE TABLE: table, columns; `constraints` holds the table-level
//     CONSTRAINT clauses and the columns' REFERENCES (a column's own PRIMARY
//     KEY / UNIQUE is only its ColumnDdl flag). The primary key among the
//     constraints (else the first) is also copied to indexName/
//     indexColumns/primary/unique.
//  ALTER TABLE: table, alterAction = "ADD" | "DROP" | "ALTER" (column) or
//     "ADD CONSTRAINT" | "DROP CONSTRAINT"; columns holds the added/altered
//     column (for DROP COLUMN only its name); indexName etc. the constraint.
//  DROP TABLE: table.   CREATE [UNIQUE] INDEX name ON t (cols) [WITH PRIMARY]:
//     table, indexName, indexColumns, unique, primary (WITH PRIMARY implies
//     unique), ignoreNulls/disallowNull from WITH IGNORE NULL / DISALLOW NULL.
//  DROP INDEX name ON t: table, indexName.
struct ConstraintDdl {
    QString name;
    QStringList columns;
    bool primary = false;
    bool unique = false;
    // FOREIGN KEY (columns) REFERENCES refTable (refColumns)
    QString refTable;
    QStringList refColumns;
};

struct Ddl {
    QString table;
    QList<ColumnDdl> columns;
    QString indexName;
    QStringList indexColumns;     // names only; a DESC suffix is dropped
    QList<bool> indexDescending;  // parallel to indexColumns
    bool unique = false;
    bool primary = false;
    bool ignoreNulls = false;
    bool disallowNull = false;
    QString alterAction;               // see above
    QList<ConstraintDdl> constraints;  // see above, in order
};

// INSERT and UPDATE of one table: the parts of the translation, so that the
// database layer can write the values through the field rules of its own.
struct WriteParts {
    // The target as the statement names it ("T", "T" AS "x", "aux1"."T" AS
    // "T"), and the name its columns are qualified by ("T", "x").
    QString tableSql;
    QString qualifier;
    // The columns written, as named (for an INSERT without a column list:
    // empty, every column in order), and their values' SQL (INSERT ...
    // VALUES, UPDATE; over a join: columns of the select, "kl_new"."kl_v0").
    QStringList columns;
    QStringList values;
    // INSERT ... SELECT: the SELECT. UPDATE over a join: the SELECT of the
    // new values that the statement reads as kl_new, keyed by the target's
    // rowid (kl_rowid).
    QString select;
    // UPDATE of one table: the condition, or empty.
    QString where;
};

struct Translation {
    StatementKind kind = StatementKind::Other;
    // SQLite SQL to run. For SelectInto: the SELECT part only (output columns
    // keep their names, so the layer can create intoTable from them and copy
    // the column types of the sources via sqlite3_column_decltype).
    // Empty for DDL (see ddl).
    QString sql;
    // Select and SelectInto: the field type of each output column as a
    // canonical name ("DATETIME", "CURRENCY", "YESNO"...) where the engine
    // keeps one that SQLite loses (a computed date is a date, not its serial
    // number; a Currency sum is a Currency), else empty. Empty list when the
    // columns are not all known (a * over a source of unknown columns).
    QStringList columnTypes;
    QString intoTable;   // SelectInto target
    QString intoSchema;  // SelectInto ... IN 'file': attached alias, else empty
    // INSERT/UPDATE/DELETE target table, DDL table (as written, unquoted);
    // qualified "alias.Table" when it lives in an attached file.
    QString targetTable;
    // PARAMETERS names, in declaration order. Each reference to a declared
    // parameter in the statement is written as the positional SQLite
    // parameter ?N, N being its 1-based index in this list.
    QStringList parameters;
    std::optional<Ddl> ddl;           // for CREATE/ALTER/DROP
    std::optional<WriteParts> write;  // for INSERT and UPDATE
};

// Translates one statement of the engine's dialect. Throws kl::AppError.
Translation translate(const QString& jetSql, SchemaLookup& schema);

// Translates a bare expression (a WHERE criteria as FindFirst/Filter give it)
// to a SQLite condition. `columns` are the field names of the rows it filters
// (a recordset's fields): with them, T.Field and [Table.Field] resolve to
// those fields, to be used over the recordset's rows as an unnamed source,
// e.g. SELECT * FROM (<recordset sql>) WHERE <condition>.
// `types` (parallel to columns, canonical names) lets the criteria check its
// comparisons as a statement does. Throws kl::AppError 3075 on a syntax
// error, 3464 for a number field compared with a text.
QString translateExpression(const QString& jetExpr, SchemaLookup& schema, const QStringList& columns = {},
                            const QStringList& types = {});

// The text between two of the quotes, a quote in it doubled.
QString enclosedIn(const QString& text, QChar quote);
// Quotes a name for SQLite ("a""b"), or appends it quoted.
QString quoteIdentifier(const QString& name);
void appendQuotedIdentifier(QString& out, const QString& name);

// Registers on `db` the functions the translation calls (jet_cstr,
// jet_format, ... jet_cat, jet_div, jet_like, the aggregates
// jet_first/jet_last) and the JETTEXT collation. Date(), Now() and Time() read the program's clock
// (kl::clock(), platform/base/Clock.h). It also turns off SQLite's reading
// of an unknown "name" as a text, so that a misspelt column is an error
// ("no such column") as it is for the engine. Call once per connection.
void registerFunctions(sqlite3* db);

// The registered functions report failures (overflow, type mismatch,
// division by zero...) through sqlite3_result_error with a message that
// carries the error number. The layer turns such a message back into the
// AppError; returns nothing for any other SQLite message.
std::optional<kl::AppError> functionError(const QString& sqliteMessage);

// The text comparison of JETTEXT: <0, 0, >0, ignoring letter case.
int compareText(const QString& a, const QString& b);
// The form under which compareText takes two texts as equal: equal keys
// exactly when the comparison gives 0 (the texts case-folded).
QString textEqualityKey(const QString& text);

// The engine's LIKE: * any run, ? one character, # one digit, [abc] [a-z]
// [!a-z] character lists; letter case ignored.
bool likeMatch(const QString& text, const QString& pattern);

}  // namespace kl::jet
