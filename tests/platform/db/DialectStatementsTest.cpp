// Statements of the dialect whose meaning SQLite has no words for (TOP with
// ties and PERCENT, DISTINCTROW, appends of T.*), failures SQLite reports in
// its own words, and texts too deeply nested to read.

#include "DbTestSupport.h"

#include "platform/base/AppError.h"

using namespace kltest;
using kl::Database;
using kl::RecordsetType;
using kl::Variant;

namespace {

class DialectStatementsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb();
        db->execute("CREATE TABLE Allievi (Id LONG CONSTRAINT PrimaryKey PRIMARY KEY, Nome TEXT(20), Voto SHORT)",
                    kl::FailOnError);
        const char* rows[] = {"1, 'Anna', 30",  "2, 'Bruno', 28", "3, 'Carla', 28", "4, 'Dario', 27", "5, 'Elena', 25",
                              "6, 'Fabio', 25", "7, 'Gino', 20",  "8, 'Ida', 18",   "9, 'Luca', 18",  "10, 'Mara', 18"};
        for (const char* r : rows)
            db->execute(QStringLiteral("INSERT INTO Allievi VALUES (%1)").arg(r), kl::FailOnError);
    }

    // The rows as "a|b" texts, in order.
    QStringList rows(const QString& select) {
        QStringList out;
        auto rs = db->openRecordset(select, RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                const Variant v = rs->field(i);
                cells << (v.isNull()     ? QStringLiteral("Null")
                          : v.isString() ? v.stringValue()
                                         : QString::number(v.numberValue()));
            }
            out << cells.join(u'|');
        }
        return out;
    }

    std::shared_ptr<Database> db;
};

}  // namespace

// TOP does not choose between equal values: the rows that sort as the last
// one are kept; PERCENT takes that share of the rows, rounded up.
TEST_F(DialectStatementsTest, TopKeepsTiesAndPercentWorks) {
    const struct {
        const char* select;
        QStringList expected;
    } cases[] = {
        {"SELECT TOP 2 Nome FROM Allievi ORDER BY Voto DESC", {"Anna", "Bruno", "Carla"}},
        {"SELECT TOP 1 Voto FROM Allievi ORDER BY Voto", {"18", "18", "18"}},
        {"SELECT TOP 3 Nome, Voto FROM Allievi ORDER BY Voto DESC, Nome", {"Anna|30", "Bruno|28", "Carla|28"}},
        {"SELECT TOP 4 Nome FROM Allievi ORDER BY Voto DESC, Id", {"Anna", "Bruno", "Carla", "Dario"}},
        {"SELECT TOP 20 PERCENT Nome FROM Allievi ORDER BY Voto DESC", {"Anna", "Bruno", "Carla"}},
        {"SELECT TOP 10 PERCENT Id FROM Allievi ORDER BY Id DESC", {"10"}},
        {"SELECT TOP 25 PERCENT Id FROM Allievi ORDER BY Id", {"1", "2", "3"}},
        {"SELECT TOP 50 PERCENT Voto, Count(*) AS N FROM Allievi GROUP BY Voto ORDER BY Count(*) DESC",
         {"18|3", "25|2", "28|2"}},
        {"SELECT DISTINCT TOP 2 Voto FROM Allievi ORDER BY Voto DESC", {"30", "28"}},
        {"SELECT TOP 2 * FROM Allievi WHERE Voto < 28 ORDER BY Voto DESC", {"4|Dario|27", "5|Elena|25", "6|Fabio|25"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        // Tied rows come in no particular order.
        QStringList got = rows(c.select), expected = c.expected;
        got.sort();
        expected.sort();
        EXPECT_EQ(got, expected);
    }
    EXPECT_EQ(rows("SELECT TOP 4 Nome, Voto FROM Allievi ORDER BY Voto, Nome DESC"),
              QStringList({"Mara|18", "Luca|18", "Ida|18", "Gino|20"}))
        << "in the order asked";
    EXPECT_EQ(rows("SELECT TOP 3 Id FROM Allievi").size(), 3) << "without ORDER BY: any three rows";
    EXPECT_EQ(rows("SELECT TOP 30 PERCENT Id FROM Allievi").size(), 3);
    // A stored query keeps the meaning.
    db->createQueryDef("QryMigliori", "SELECT TOP 1 Nome, Voto FROM Allievi ORDER BY Voto DESC");
    db->execute("UPDATE Allievi SET Voto = 30 WHERE Id = 2", kl::FailOnError);
    EXPECT_EQ(rows("SELECT Nome FROM QryMigliori ORDER BY Nome"), QStringList({"Anna", "Bruno"}));
    // Its rows can be changed, each in its own record.
    {
        auto rs =
            db->openRecordset("SELECT TOP 1 Id, Nome FROM Allievi ORDER BY Voto, Id DESC", RecordsetType::Dynaset);
        ASSERT_EQ(rs->field("Id"), Variant::fromLong(10));
        rs->edit();
        rs->setField("Nome", Variant("Marta"));
        rs->update();
    }
    EXPECT_EQ(rows("SELECT Nome FROM Allievi WHERE Id = 10"), QStringList({"Marta"}));
    EXPECT_EQ(rows("SELECT Count(*) FROM Allievi WHERE Nome = 'Marta'"), QStringList({"1"}));
    // What cannot be written keeps no other meaning: it is refused.
    EXPECT_EQ(errorOf([&] { rows("SELECT DISTINCT TOP 2 Nome FROM Allievi ORDER BY Voto + 1"); }), 3141);
}

// DISTINCTROW keeps one row per distinct record of the tables the output
// comes from; over one table, or with fields of every table, it changes
// nothing (two pupils of the same name stay two rows).
TEST_F(DialectStatementsTest, DistinctRowKeepsOneRowPerSourceRecord) {
    db->execute("CREATE TABLE Esami (IdAllievo LONG, Materia TEXT(20))", kl::FailOnError);
    db->execute("INSERT INTO Allievi VALUES (11, 'Anna', 22)", kl::FailOnError);
    for (const char* r : {"1, 'Storia'", "1, 'Latino'", "2, 'Storia'", "11, 'Storia'", "11, 'Storia'"})
        db->execute(QStringLiteral("INSERT INTO Esami VALUES (%1)").arg(r), kl::FailOnError);
    const struct {
        const char* select;
        QStringList expected;
    } cases[] = {
        // One row per pupil with an exam; the two Annas are two records.
        {"SELECT DISTINCTROW Allievi.Nome FROM Allievi INNER JOIN Esami ON Allievi.Id = Esami.IdAllievo "
         "ORDER BY Allievi.Nome",
         {"Anna", "Anna", "Bruno"}},
        {"SELECT DISTINCT Allievi.Nome FROM Allievi INNER JOIN Esami ON Allievi.Id = Esami.IdAllievo "
         "ORDER BY Allievi.Nome",
         {"Anna", "Bruno"}},
        {"SELECT DISTINCTROW Nome, Voto + 1 FROM Allievi, Esami WHERE Allievi.Id = Esami.IdAllievo ORDER BY Voto",
         {"Anna|23", "Bruno|29", "Anna|31"}},
        // Fields of both tables: every joined row (the two equal exam rows too).
        {"SELECT DISTINCTROW Allievi.Nome, Esami.Materia FROM Allievi INNER JOIN Esami ON Allievi.Id = Esami.IdAllievo "
         "ORDER BY Allievi.Id, Esami.Materia",
         {"Anna|Latino", "Anna|Storia", "Bruno|Storia", "Anna|Storia", "Anna|Storia"}},
        {"SELECT DISTINCTROW Nome FROM Allievi WHERE Nome = 'Anna'", {"Anna", "Anna"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        EXPECT_EQ(rows(c.select), c.expected);
    }
}

// INSERT INTO T SELECT S.* fills T's fields by name, whatever their order;
// fields S lacks take their default or Null; a field T lacks is 3127.
TEST_F(DialectStatementsTest, AppendOfAStarFillsFieldsByName) {
    db->execute("CREATE TABLE Copia (Voto SHORT, Nota TEXT(10), Nome TEXT(20), Id LONG, Ok YESNO)", kl::FailOnError);
    db->execute("CREATE TABLE Piccola (Nome TEXT(20), Id LONG)", kl::FailOnError);
    db->execute("INSERT INTO Piccola VALUES ('Zeno', 99)", kl::FailOnError);
    const struct {
        const char* append;
        int error;
        QStringList expected;  // Copia's rows after it, by Id
    } cases[] = {
        {"INSERT INTO Copia SELECT Allievi.* FROM Allievi WHERE Id = 1", 0, {"30|Null|Anna|1|0"}},
        {"INSERT INTO Copia SELECT * FROM Allievi WHERE Id = 2", 0, {"28|Null|Bruno|2|0"}},
        {"INSERT INTO Copia SELECT P.* FROM Piccola AS P", 0, {"Null|Null|Zeno|99|0"}},
        {"INSERT INTO Copia (Id, Nome) SELECT Id, Nome FROM Piccola", 0, {"Null|Null|Zeno|99|0"}},
        {"INSERT INTO Piccola SELECT * FROM Allievi", 3127, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.append);
        db->execute("DELETE FROM Copia", kl::FailOnError);
        EXPECT_EQ(errorOf([&] { db->execute(c.append, kl::FailOnError); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(rows("SELECT * FROM Copia ORDER BY Id"), c.expected);
        }
    }
    EXPECT_EQ(rows("SELECT Count(*) FROM Piccola"), QStringList({"1"})) << "the refused append added nothing";
}

// A failure SQLite reports in its own words reaches the user with the
// engine's number and text, never as "Reserved error" with SQLite's English.
TEST_F(DialectStatementsTest, SqliteFailuresGetTheEngineNumbers) {
    db->execute("CREATE TABLE Classi (Id LONG, Nome TEXT(20))", kl::FailOnError);
    const struct {
        const char* sql;
        int error;
    } cases[] = {
        {"SELECT Id FROM Allievi, Classi", 3079},
        {"INSERT INTO Classi SELECT Id, Nome, Voto FROM Allievi", 3346},
        {"INSERT INTO Classi (Id, Cognome) VALUES (1, 'Rossi')", 3127},
        {"INSERT INTO Classi (Id, Cognome) SELECT Id, Nome FROM Allievi", 3127},
        {"SELECT Id FROM Allievi UNION SELECT Id, Nome FROM Classi", 3307},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            if (QString::fromLatin1(c.sql).startsWith("SELECT"))
                rows(c.sql);
            else
                db->execute(c.sql, kl::FailOnError);
            ADD_FAILURE() << "no error";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), c.error);
            EXPECT_FALSE(e.description().contains("Reserved")) << e.description().toStdString();
            EXPECT_FALSE(e.description().contains("SQLite")) << e.description().toStdString();
        }
    }
}

// However deeply a text nests, it is read or refused as a syntax error, never
// a crash: brackets, Not and signs, subqueries, joins, long chains.
TEST_F(DialectStatementsTest, DeepNestingIsASyntaxErrorNotACrash) {
    const auto nested = [](int depth, const QString& open, const QString& core, const QString& close) {
        return open.repeated(depth) + core + close.repeated(depth);
    };
    const struct {
        QString where;
        int error;
        int deleteError;  // where the statement's own nesting counts otherwise
    } cases[] = {
        {nested(50, "(", "Id = 1", ")"), 0, 0},
        {nested(5000, "(", "Id = 1", ")"), 3075, 3075},
        {nested(100000, "(", "Id = 1", ")"), 3075, 3075},
        {nested(5000, "Not ", "Id = 1", ""), 3075, 3075},
        {"Id = " + nested(5000, "-", "1", ""), 3075, 3075},
        {"Id = " + nested(5000, "-(", "1", ")"), 3075, 3075},
        {"Id In " + nested(3000, "(SELECT Id FROM Allievi WHERE Id In ", "(1)", ")"), 3141, 3075},
        {"Id = 1" + QString(" + 0").repeated(60), 0, 0},
        {"Id = 1" + QString(" + 0").repeated(50000), 3075, 3075},
        {"Id = 1" + QString(" Or Id = 1").repeated(50000), 3075, 3075},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where.left(40).toStdString());
        const QString select = "SELECT Nome FROM Allievi WHERE " + c.where;
        EXPECT_EQ(errorOf([&] { rows(select); }), c.error);
        EXPECT_EQ(errorOf([&] { db->execute("DELETE FROM Allievi WHERE " + c.where + " AND Id = 0"); }), c.deleteError);
    }
    const QString joins =
        "SELECT A0.Id FROM " + nested(3000, "(", "Allievi AS A0", " INNER JOIN Allievi AS B ON A0.Id = B.Id)");
    EXPECT_EQ(errorOf([&] { rows(joins); }), 3131);
}
