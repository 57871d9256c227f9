#pragma once

#include "platform/db/CatalogModel.h"
#include "platform/jetsql/JetSql.h"

#include <QHash>
#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <span>
#include <vector>

struct sqlite3;

namespace kl::db {

class DbCore;
class SqlStatement;
struct SimpleWrite;
enum class BareName;

// The field rules for rows written by SQL statements of the program
// (INSERT, UPDATE): required (3314), zero-length text (3315), text size
// (3163), Null in a primary or required index (3058), values of the wrong
// kind (3421), whole numbers out of range (6); and the engine's conversions
// of what is written (whole numbers rounded half to even, Yes/No as -1/0,
// Currency to four decimals, texts into dates and numbers) and the
// counters' next values. A field is checked, in field order, on the value
// as its column holds it (a text that reads as a number is that number in a
// field of numbers); an UPDATE checks only the values it changes (letter
// case alone is no change in a text) and converts only what it writes; an
// INSERT checks and converts every field of the new row, the defaults of
// those it does not name included. Without FailOnError a row that breaks a
// rule is skipped, as the engine does; with it the statement fails and
// changes nothing.
//
// The rules are checked in the statement itself: its values pass through
// functions of this connection (__kl_ins, __kl_upd, __kl_fits), so that no
// trigger makes SQLite compile them again for every statement on the table,
// recordsets' own writes included. Recordsets check and convert in the
// layer before writing, and so does a write of literal values only
// (SimpleWrites.h) whose values need no rule call (literalsStand).
class FieldRules {
public:
    explicit FieldRules(DbCore& core);
    ~FieldRules();
    FieldRules(const FieldRules&) = delete;
    FieldRules& operator=(const FieldRules&) = delete;

    // The statement that writes the translation's values through the rules
    // of its target, a table of this file; empty when it has nothing to
    // check or convert (or is not an INSERT or UPDATE of one such table), so
    // that the translation runs as it is.
    QString ruledStatement(const jet::Translation& t, bool failOnError);

    // The position of the table's field of that name, letter case aside;
    // -1 when it has none, or when the name written without brackets cannot
    // stand where `use` asks (BareName::Refused for a bracketed name).
    int fieldPosition(const TableInfo& info, QStringView name, BareName use);
    // fieldPosition of each name (written bare or not, as `bare` tells), in
    // `positions`. The names last asked are kept with their positions, for
    // the loops that write the same columns again and again.
    void fieldPositions(const TableInfo& info, std::span<const QStringView> names, std::span<const bool> bare,
                        BareName use, QVarLengthArray<int, 16>& positions);
    // Whether the table's name, written without brackets as `written`, is a
    // reserved word (which the translator refuses there).
    bool reservedTableName(const TableInfo& info, QStringView written);
    // Whether a simple write's literal values (the fields at `positions`
    // take write.values) break no rule of their fields and are written as
    // they are, and an INSERT leaves out only fields whose defaults stand as
    // they are: then the write needs no rule calls.
    bool literalsStand(const TableInfo& info, const SimpleWrite& write, std::span<const int> positions);

    // Forgets the tables' rules: the catalogue changed.
    void clear();

    // The functions the ruled statements call, on the connection of `core`.
    static void registerFunctions(sqlite3* db, DbCore* core);

    struct Field;
    struct Table;

private:
    const Table& tableOf(const TableInfo& info);

    DbCore& core_;
    // By table id; ids in the statements index `fields_`.
    QHash<qint64, std::shared_ptr<const Table>> tables_;
    qint64 lastId_ = 0;
    const Table* last_ = nullptr;  // of tables_, the last asked for
    std::vector<std::unique_ptr<Field>> fields_;

    friend struct FieldRuleFunctions;
};

}  // namespace kl::db
