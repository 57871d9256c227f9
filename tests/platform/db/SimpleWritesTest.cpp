// Writes of literal values that the layer translates and checks itself:
// the translation is the translator's to the letter, and the rules decided
// on the literals give what the statement checked by the rule calls gives
// (error number and text, rows changed, values stored and their kinds).

#include "DbTestSupport.h"

#include "platform/base/AppError.h"
#include "platform/db/DbCore.h"
#include "platform/db/SimpleWrites.h"
#include "platform/db/SqlRunner.h"
#include "platform/db/SqlStatement.h"

#include <sqlite3.h>

using namespace kltest;
using kl::Database;
using kl::db::resolveWrite;
using kl::db::SimpleWrite;

namespace {

class SimpleWritesTest : public DbTest {
protected:
    std::shared_ptr<Database> makeDb(const QString& name) {
        auto db = createDb(name);
        db->execute(
            "CREATE TABLE Voci (Id LONG CONSTRAINT PrimaryKey PRIMARY KEY, Codice TEXT(3) NOT NULL, Nome TEXT(10), "
            "Ore SHORT, Num BYTE, Importo CURRENCY, Valore DOUBLE, Pagato BIT, Data DATETIME, Note MEMO, [Format] "
            "TEXT(5), [Yes] LONG, [Select] LONG)",
            kl::FailOnError);
        db->tableDefs()["Voci"]->fields()["Codice"]->setAllowZeroLength(false);
        db->execute("CREATE TABLE Numerate (Numero COUNTER, Testo TEXT(5))", kl::FailOnError);
        db->execute("CREATE TABLE [Group] (Id LONG, Nome TEXT(5))", kl::FailOnError);  // a reserved word
        db->execute("INSERT INTO Voci (Id, Codice, Ore) VALUES (1, 'abc', 4)", kl::FailOnError);
        db->execute("INSERT INTO Voci (Id, Codice) VALUES (2, 'xy')", kl::FailOnError);
        // A value the rules refuse, written before them.
        kl::db::execSql(db->core()->handle(), "UPDATE Voci SET Codice = 'abcd' WHERE Id = 2");
        return db;
    }

    // Every row of both tables, each value with its SQLite storage class.
    static QStringList contents(Database& db) {
        QStringList out;
        for (const char* sql : {"SELECT * FROM Voci ORDER BY Id", "SELECT * FROM Numerate ORDER BY Numero"}) {
            kl::db::SqlStatement st(db.core()->handle(), QString::fromLatin1(sql));
            while (st.step()) {
                QStringList cells;
                for (int i = 0; i < sqlite3_column_count(st.handle()); ++i) {
                    cells << QStringLiteral("%1:%2").arg(sqlite3_column_type(st.handle(), i)).arg(st.text(i));
                }
                out << cells.join(u'|');
            }
        }
        return out;
    }

    struct Outcome {
        int number = 0;
        QString description;
        int changed = 0;
    };
    template <typename Run>
    static Outcome outcomeOf(const Run& run) {
        Outcome o;
        try {
            o.changed = run();
        } catch (const kl::AppError& e) {
            o.number = e.number();
            o.description = e.description();
        }
        return o;
    }
};

}  // namespace

TEST_F(SimpleWritesTest, TranslationIsTheTranslatorsOwn) {
    auto db = makeDb("t.mdb");
    kl::db::SqlRunner runner(*db->core());
    const char* const resolved[] = {
        "INSERT INTO Voci (Id, Codice, Ore, Importo, Valore) VALUES (10, 'x', -3, 12.5, 2.5e0)",
        "insert into voci (id, codice, nome) values (-5, 'it''s', \"a\"\"b\");",
        "INSERT INTO [Voci] ([Id], [Codice], Note) VALUES (11, 'a', NULL)",
        "UPDATE Voci SET Importo = 5.25e0 WHERE Id = 6",
        "UPDATE Voci SET Nome = 'abc', Note = \"x\" WHERE Codice = 'C1' AND Id = -3",
        "update voci set ore=3, valore = -1.5E+3 where id=6 and importo = 2.5 and nome = 'x' and pagato = -1",
        "UPDATE [Voci] SET [Ore] = NULL",
        "UPDATE Voci SET Data = 45000.5 WHERE Note = 'n'  ",
        "UPDATE Voci SET Format = 'f', Yes = 2 WHERE [Format] = 'g'",  // names of a function and a constant
        "INSERT INTO Voci (Id, Codice, Format, Yes) VALUES (12, 'a', 'f', 3)",
        "UPDATE Voci SET [Select] = 1 WHERE [Select] = 2 AND [Yes] = 3",  // a reserved word in brackets
        "UPDATE [Group] SET Nome = 'x' WHERE Id = 1",
        "INSERT INTO [group] (Id, Nome) VALUES (1, 'y')",
    };
    for (const char* sql : resolved) {
        SCOPED_TRACE(sql);
        const QString text = QString::fromUtf8(sql);
        const auto write = SimpleWrite::parse(text);
        ASSERT_TRUE(write);
        const auto simple = resolveWrite(*db->core(), *write, true);
        ASSERT_TRUE(simple);
        const kl::jet::Translation t = runner.translate(text);
        const kl::jet::Translation& mine = simple->translation;
        EXPECT_EQ(mine.kind, t.kind);
        EXPECT_EQ(mine.sql, t.sql);
        EXPECT_EQ(mine.targetTable, t.targetTable);
        EXPECT_TRUE(mine.parameters.isEmpty() && t.parameters.isEmpty());
        ASSERT_TRUE(mine.write && t.write);
        EXPECT_EQ(mine.write->tableSql, t.write->tableSql);
        EXPECT_EQ(mine.write->qualifier, t.write->qualifier);
        EXPECT_EQ(mine.write->columns, t.write->columns);
        EXPECT_EQ(mine.write->values, t.write->values);
        EXPECT_EQ(mine.write->where, t.write->where);
        EXPECT_TRUE(mine.write->select.isEmpty() && t.write->select.isEmpty());
    }
    // Left to the translator.
    const char* const others[] = {
        "UPDATE Voci SET Ore = Ore + 1",
        "UPDATE Voci SET Ore = 1 WHERE Id > 1",
        "UPDATE Voci SET Voci.Ore = 1",
        "UPDATE Voci SET Ore = 'x'",  // a text for a number
        "UPDATE Voci SET Nome = 5",   // a number for a text
        "UPDATE Voci SET Ore = 1 WHERE Nome = 5",
        "UPDATE Voci SET Ore = 1 WHERE Id = NULL",
        "UPDATE Voci SET Ore = 1, Ore = 2",
        "INSERT INTO Voci (Id, Codice, Codice) VALUES (10, 'a', 'b')",
        "INSERT INTO Voci (Id, Codice, Nome, Ore, Num, Importo, Valore, Pagato, Data, Note, ID) "
        "VALUES (10, 'a', 'b', 1, 2, 3, 4, 0, 5, 'n', 11)",  // a field named again, far on
        "UPDATE Voci SET Ore = - 1",
        "UPDATE Voci SET Ore = 1 OR 2",
        "UPDATE Voci SET Data = #1/2/2010#",
        "UPDATE Voci SET Pagato = True",
        "UPDATE Voci SET Ore = 12345678901234567890",
        "UPDATE Manca SET Ore = 1",
        "UPDATE Voci SET Manca = 1",
        "UPDATE Voci SET Ore = 1 WHERE Format = 'x'",  // a function of the dialect
        "UPDATE Voci SET Ore = 1 WHERE Yes = 1",       // a constant
        "UPDATE Voci SET Ore = 1 WHERE Id = 1 OR Id = 2",
        "UPDATE Voci SET Select = 1",
        "INSERT INTO Voci VALUES (1, 'a')",
        "INSERT INTO Voci (Id, Codice) VALUES (1)",
        "INSERT INTO Voci (Id, Codice) SELECT 1, 'a'",
        "INSERT INTO Voci (Id, Codice) VALUES (1, 'a'); x",
        "DELETE FROM Voci WHERE Id = 1",
        "UPDATE Group SET Nome = 'x' WHERE Id = 1",  // a table named by a reserved word, written bare
        "INSERT INTO group (Id, Nome) VALUES (1, 'y')",
        "UPDATE GROUP SET Nome = 'x'",
    };
    for (const char* sql : others) {
        SCOPED_TRACE(sql);
        const QString text = QString::fromUtf8(sql);
        const auto write = SimpleWrite::parse(text);
        EXPECT_FALSE(write && resolveWrite(*db->core(), *write));
    }
}

TEST_F(SimpleWritesTest, RulesDecidedOnTheLiteralsGiveWhatTheRuleCallsGive) {
    struct Case {
        const char* sql;
        bool failOnError;
        bool plain;  // decided without rule calls
    };
    const Case cases[] = {
        {"INSERT INTO Voci (Id, Codice, Nome, Ore, Num, Importo, Valore, Pagato, Data, Note) "
         "VALUES (10, 'xyz', 'nome', 5, 200, 12.3456, 2.5e0, -1, 45000, 'nota')",
         true, true},
        {"INSERT INTO Voci (Id, Codice) VALUES (10, '')", true, false},      // 3315
        {"INSERT INTO Voci (Id, Codice) VALUES (10, 'abcd')", true, false},  // 3163
        {"INSERT INTO Voci (Id) VALUES (10)", true, false},                  // 3314, left out
        {"INSERT INTO Voci (Id, Codice, Nome) VALUES (10, 'a', NULL)", true, true},
        {"INSERT INTO Voci (Id, Codice, Ore) VALUES (10, 'a', 40000)", true, false},  // 6
        {"INSERT INTO Voci (Id, Codice, Ore) VALUES (10, 'a', 2.5)", true, false},    // to even: 2
        {"INSERT INTO Voci (Id, Codice, Ore) VALUES (10, 'a', 7.0)", true, true},
        {"INSERT INTO Voci (Id, Codice, Ore) VALUES (10, 'a', -32768)", true, true},
        {"INSERT INTO Voci (Id, Codice, Ore) VALUES (10, 'a', -32769)", true, false},
        {"INSERT INTO Voci (Id, Codice, Num) VALUES (10, 'a', -1)", true, false},
        {"INSERT INTO Voci (Id, Codice, Num) VALUES (10, 'a', 255.0e0)", true, true},
        {"INSERT INTO Voci (Id, Codice, Importo) VALUES (10, 'a', 1.23456)", true, false},
        {"INSERT INTO Voci (Id, Codice, Importo) VALUES (10, 'a', -0.1)", true, true},
        {"INSERT INTO Voci (Id, Codice, Pagato) VALUES (10, 'a', 1)", true, false},
        {"INSERT INTO Voci (Id, Codice, Pagato) VALUES (10, 'a', 0.0)", true, true},
        {"INSERT INTO Voci (Id, Codice, Pagato) VALUES (10, 'a', NULL)", true, false},
        {"INSERT INTO Voci (Id, Codice) VALUES (NULL, 'a')", true, false},
        {"INSERT INTO Voci (Id, Codice) VALUES (1, 'a')", true, true},  // 3022
        {"INSERT INTO Voci (Id, Codice, Nome) VALUES (10, 'a', 'àèìòù€ß')", true, true},
        {"INSERT INTO Voci (Id, Codice, Nome) VALUES (10, 'a', '😀😀😀😀😀😀😀😀😀😀')", true, true},
        {"INSERT INTO Voci (Id, Codice, Nome) VALUES (10, 'a', '😀😀😀😀😀😀😀😀😀😀😀')", true, false},
        {"INSERT INTO Voci (Id, Codice, Nome) VALUES (10, 'a', 'it''s ''ok''!')", true, true},    // 10 characters
        {"INSERT INTO Voci (Id, Codice, Nome) VALUES (10, 'a', 'it''s ''ok''!!')", true, false},  // 11
        {"INSERT INTO Voci (Id, Codice, Nome) VALUES (10, 'a', \"\"\"a\"\"😀''b\"\"\"\"\")", true, true},
        {"INSERT INTO Voci (Id, Codice, Data, Valore) VALUES (10, 'a', 45000.25, 1e308)", true, true},
        {"INSERT INTO Numerate (Numero, Testo) VALUES (NULL, 'x')", true, false},
        {"INSERT INTO Numerate (Numero, Testo) VALUES (7, 'x')", true, true},
        {"INSERT INTO Numerate (Testo) VALUES ('x')", true, false},
        {"INSERT INTO Voci (Id, Codice) VALUES (10, '')", false, false},
        {"INSERT INTO Voci (Id, Codice) VALUES (10, 'ok')", false, true},
        {"INSERT INTO Voci (Id, Codice) VALUES (1, 'ok')", false, true},
        {"UPDATE Voci SET Ore = 5, Importo = -2.5 WHERE Id = 1", true, true},
        {"UPDATE Voci SET Codice = '' WHERE Id = 1", true, false},
        {"UPDATE Voci SET Codice = 'abcd' WHERE Id = 2", true, false},  // no change: no check
        {"UPDATE Voci SET Codice = 'ABCD' WHERE Id = 2", true, false},  // letter case alone
        {"UPDATE Voci SET Codice = 'abcd'", true, false},
        {"UPDATE Voci SET Ore = 40000 WHERE Codice = 'ABC'", true, false},
        {"UPDATE Voci SET Ore = 3 WHERE Codice = 'ABC' AND Id = 1", true, true},
        {"UPDATE Voci SET Codice = NULL WHERE Id = 1", true, false},
        {"UPDATE Voci SET Ore = 40000", false, false},
        {"UPDATE Voci SET Codice = 'abcd'", false, false},
        {"UPDATE Voci SET Nome = 'x' WHERE Id = -1", true, true},
        {"UPDATE Voci SET Pagato = 0, Data = 40000.25, Note = '' WHERE Id = 1", true, true},
        {"UPDATE Voci SET Ore = 1e10 WHERE Id = 1", true, false},
        {"UPDATE Voci SET Id = NULL WHERE Id = 1", true, false},
        {"UPDATE Voci SET Id = 2 WHERE Id = 1", true, true},  // 3022
        {"UPDATE Voci SET Id = 2 WHERE Id = 1", false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        SCOPED_TRACE(std::string(c.sql) + (c.failOnError ? " (FailOnError)" : ""));
        const QString sql = QString::fromUtf8(c.sql);
        const int options = c.failOnError ? kl::FailOnError : 0;
        auto layer = makeDb(QStringLiteral("simple%1.mdb").arg(n));
        auto checked = makeDb(QStringLiteral("checked%1.mdb").arg(n));

        const auto write = SimpleWrite::parse(sql);
        ASSERT_TRUE(write);
        const auto simple = resolveWrite(*layer->core(), *write);
        ASSERT_TRUE(simple);
        EXPECT_EQ(simple->plain, c.plain);

        const Outcome mine = outcomeOf([&] {
            layer->execute(sql, options);
            return layer->recordsAffected();
        });
        kl::db::SqlRunner runner(*checked->core());
        const Outcome theirs = outcomeOf([&] { return runner.execute(runner.translate(sql), options, {}); });
        EXPECT_EQ(mine.number, theirs.number);
        EXPECT_EQ(mine.description, theirs.description);
        EXPECT_EQ(mine.changed, theirs.changed);
        EXPECT_EQ(contents(*layer), contents(*checked));
    }
}

// On one connection the columns written are looked up once and kept for the
// statements that write the same ones: names that differ in letter case, in
// brackets or in use, and a table changed in between, write and fail as each
// statement checked by the rule calls does.
TEST_F(SimpleWritesTest, ColumnsWrittenAgainGoToTheFieldsTheyNameEachTime) {
    auto layer = makeDb("again.mdb");
    auto checked = makeDb("againChecked.mdb");
    kl::db::SqlRunner runner(*checked->core());
    const char* const statements[] = {
        "UPDATE Voci SET Ore = 5 WHERE Id = 1",
        "UPDATE Voci SET ore = 6 WHERE id = 1",
        "UPDATE Voci SET [Ore] = 7 WHERE [Id] = 1",
        "UPDATE Voci SET Nome = 'a' WHERE Id = 1",
        "UPDATE Voci SET Format = 'b' WHERE Id = 1",
        "UPDATE Voci SET [Format] = 'c' WHERE Id = 1",
        "UPDATE Voci SET Yes = 3 WHERE Id = 1",
        "UPDATE Voci SET [Yes] = 4 WHERE Id = 1",
        "UPDATE Voci SET Ore = 8 WHERE Yes = 4",
        "UPDATE Voci SET Ore = 9 WHERE [Yes] = 4",
        "UPDATE Voci SET Ore = 10 WHERE Yes = -1",  // the constant: every row
        "INSERT INTO Voci (Id, Codice, Ore) VALUES (20, 'a', 1)",
        "INSERT INTO Voci (Id, Codice, Ore) VALUES (21, 'b', 2)",
        "INSERT INTO Voci (Id, Codice, Nome) VALUES (22, 'c', 3)",
        "INSERT INTO Voci (Id, Codice, Nome) VALUES (23, 'd', 'x')",
        "INSERT INTO Voci (Id, Codice, Ore, Ore) VALUES (24, 'e', 1, 2)",
        "ALTER TABLE Voci DROP COLUMN Ore",
        "ALTER TABLE Voci ADD COLUMN Ore TEXT(5)",
        "UPDATE Voci SET Ore = 'zz' WHERE Id = 1",
        "UPDATE Voci SET Ore = 5 WHERE Id = 1",
        "INSERT INTO Voci (Id, Codice, Ore) VALUES (25, 'f', 'y')",
        "INSERT INTO Voci (Id, Codice, Ore) VALUES (26, 'g', 'toolong')",
    };
    for (const char* statement : statements) {
        SCOPED_TRACE(statement);
        const QString sql = QString::fromUtf8(statement);
        const Outcome mine = outcomeOf([&] {
            layer->execute(sql, kl::FailOnError);
            return layer->recordsAffected();
        });
        const Outcome theirs = outcomeOf([&] { return runner.execute(runner.translate(sql), kl::FailOnError, {}); });
        EXPECT_EQ(mine.number, theirs.number);
        EXPECT_EQ(mine.description, theirs.description);
        EXPECT_EQ(mine.changed, theirs.changed);
        EXPECT_EQ(contents(*layer), contents(*checked));
    }
}
