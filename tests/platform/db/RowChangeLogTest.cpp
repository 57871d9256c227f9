#include "platform/db/RowChangeLog.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using kl::db::RowChangeLog;

namespace {

// The changes the log tells since `from`, as "op:rowid" (i, u, d), or
// "cannot say".
QString told(RowChangeLog& log, quint64 from) {
    const auto changes = log.since(from);
    if (!changes) return QStringLiteral("cannot say");
    QStringList out;
    for (const RowChangeLog::Change& c : *changes) {
        const char* op = c.op == RowChangeLog::Op::Insert ? "i" : c.op == RowChangeLog::Op::Update ? "u" : "d";
        out << QStringLiteral("%1:%2").arg(QLatin1String(op)).arg(c.rowid);
    }
    return out.join(u' ');
}

void exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

}  // namespace

// The log tells the rows each statement changed, and cannot say once a
// statement's reported rows differ from those SQLite counted: one that failed
// half-way and was undone, a table emptied whole. Each case is the last
// statement before the log is asked, and also one followed by another
// statement.
TEST(RowChangeLog, TellsTheChangedRowsUntilAStatementsRowsDifferFromItsCount) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    exec(db, "CREATE TABLE T (Id INTEGER PRIMARY KEY, Code UNIQUE); CREATE TABLE U (Id INTEGER PRIMARY KEY)");
    RowChangeLog log;
    log.attach(db);

    quint64 from = log.position();
    exec(db, "INSERT INTO T VALUES (1, 'a'), (2, 'b')");
    exec(db, "UPDATE T SET Code = 'c' WHERE Id = 2");
    EXPECT_EQ(told(log, from), "i:1 i:2 u:2");
    exec(db, "DELETE FROM T WHERE Id = 1");
    EXPECT_EQ(told(log, from), "i:1 i:2 u:2 d:1");
    // A trigger's rows are its statement's: its program starting is no end.
    exec(db, "CREATE TRIGGER Copy AFTER INSERT ON T BEGIN INSERT INTO U VALUES (NEW.Id + 100); END");
    from = log.position();
    exec(db, "INSERT INTO T VALUES (20, 'z')");
    EXPECT_EQ(told(log, from), "i:20 i:120");
    exec(db, "DROP TRIGGER Copy");

    const struct {
        const char* breaking;
        const char* then;  // another statement after it, or none
    } cases[] = {
        {"INSERT INTO T VALUES (3, 'x'), (4, 'y'), (5, 'x')", nullptr},
        {"INSERT INTO T VALUES (3, 'x'), (4, 'y'), (5, 'x')", "INSERT INTO U VALUES (1)"},
        {"DELETE FROM U", nullptr},
        {"DELETE FROM U", "SELECT 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.breaking) + (c.then ? " then another" : ""));
        exec(db, "DELETE FROM U WHERE Id > 0; INSERT INTO U VALUES (7), (8)");
        from = log.position();
        exec(db, c.breaking);
        if (c.then) exec(db, c.then);
        EXPECT_EQ(told(log, from), "cannot say");
        // From where the log stands now on, it tells again.
        from = log.position();
        exec(db, "INSERT INTO U VALUES (9)");
        EXPECT_EQ(told(log, from), "i:9");
    }
    log.detach();
    sqlite3_close(db);
}

// Each change is logged under its own table (as tableId names it, letter case
// aside), when a statement's rows go round more tables than the log keeps in
// mind, and when a table dropped is followed by a new one whose name SQLite
// may keep where the old one was.
TEST(RowChangeLog, EachChangeIsLoggedUnderItsTable) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    exec(db,
         "CREATE TABLE T (Id INTEGER PRIMARY KEY); CREATE TABLE U (Id INTEGER PRIMARY KEY);"
         "CREATE TABLE W (Id INTEGER PRIMARY KEY); CREATE TABLE X (Id INTEGER PRIMARY KEY);"
         "CREATE TABLE Y (Id INTEGER PRIMARY KEY);"
         "CREATE TRIGGER Fan AFTER INSERT ON T BEGIN INSERT INTO U VALUES (NEW.Id); INSERT INTO W VALUES (NEW.Id);"
         "INSERT INTO X VALUES (NEW.Id); INSERT INTO Y VALUES (NEW.Id); END");
    RowChangeLog log;
    log.attach(db);
    const auto tables = [&](quint64 from) {
        QStringList out;
        const auto changes = log.since(from);
        if (!changes) return QStringLiteral("cannot say");
        const QStringList names{"T", "U", "V", "W", "X", "Y"};
        for (const RowChangeLog::Change& c : *changes) {
            QString name = QStringLiteral("?");
            for (const QString& n : names) {
                if (log.tableId(QStringLiteral("main"), n) == c.table) name = n;
            }
            out << QStringLiteral("%1%2").arg(name).arg(c.rowid);
        }
        return out.join(u' ');
    };
    quint64 from = log.position();
    exec(db, "INSERT INTO T VALUES (1), (2)");
    EXPECT_EQ(tables(from), "T1 U1 W1 X1 Y1 T2 U2 W2 X2 Y2");
    EXPECT_EQ(log.tableId(QStringLiteral("MAIN"), QStringLiteral("t")), log.tableId(QStringLiteral("main"), "T"));

    exec(db,
         "DROP TRIGGER Fan; DROP TABLE U; CREATE TABLE V (Id INTEGER PRIMARY KEY);"
         "CREATE TRIGGER Fan AFTER INSERT ON T BEGIN INSERT INTO V VALUES (NEW.Id); INSERT INTO W VALUES (NEW.Id); "
         "END");
    from = log.position();
    exec(db, "INSERT INTO T VALUES (3)");
    EXPECT_EQ(tables(from), "T3 V3 W3");
    log.detach();
    sqlite3_close(db);
}
