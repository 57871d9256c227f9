// Statements that differ only in their literals share one prepared
// statement: which literals a shape stands for, and that the statements
// run through it write, fail and report as when each is translated anew.

#include "DbTestSupport.h"

#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/DbCore.h"
#include "platform/db/SimpleWrites.h"
#include "platform/db/StatementShapes.h"
#include "platform/db/WriteShape.h"

#include <sqlite3.h>

using namespace kltest;
using kl::Database;
using kl::RecordsetType;
using kl::db::StatementShape;

namespace {

// A statement without a literal to stand for is a shape of its own.
QString keyOf(const QString& sql) {
    const auto shape = StatementShape::of(sql);
    return shape ? shape->key : sql;
}

TEST(StatementShapeTest, LiteralsThatAreValuesMakeTheShape) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"UPDATE T SET X = 5 WHERE Id = 12", "UPDATE T SET X = 77 WHERE Id = 3", true},
        {"INSERT INTO T (A, B) VALUES ('x', 'it''s')", "INSERT INTO T (A, B) VALUES (\"y\", '')", true},
        {"DELETE * FROM T WHERE N = -5", "DELETE * FROM T WHERE N = -6", true},
        {"UPDATE T SET X = 5", "UPDATE T SET Y = 5", false},
        {"UPDATE T SET X = 1.5", "UPDATE T SET X = 2.5", false},  // decimals stay
        {"UPDATE T SET X = 1e3", "UPDATE T SET X = 1e4", false},
        {"UPDATE T SET X = 1234567890", "UPDATE T SET X = 1234567891", false},  // past nine digits
        {"UPDATE T SET D = #1/2/2010#", "UPDATE T SET D = #1/3/2010#", false},  // dates
        {"INSERT INTO T SELECT TOP 5 * FROM S", "INSERT INTO T SELECT TOP 6 * FROM S", false},
        {"INSERT INTO T SELECT A FROM S UNION SELECT A FROM R ORDER BY 1",
         "INSERT INTO T SELECT A FROM S UNION SELECT A FROM R ORDER BY 2", false},
        {"INSERT INTO T SELECT A AS 'x' FROM S", "INSERT INTO T SELECT A AS 'y' FROM S", false},
        {"INSERT INTO T SELECT * FROM S IN 'a.mdb'", "INSERT INTO T SELECT * FROM S IN 'b.mdb'", false},
        {"UPDATE [T 1] SET X = 5", "UPDATE [T 2] SET X = 5", false},
        {"insert into T select top 5 * from S", "insert into T select top 6 * from S", false},
        {"insert into T select A as 'x' from S", "insert into T select A as 'y' from S", false},
        {"insert into T select A from S order by 1", "insert into T select A from S order by 2", false},
        {"UPDATE T SET [AS] = 5", "UPDATE T SET [AS] = 6", true},
        {"PARAMETERS P Text (10); UPDATE T SET X = P WHERE Id = 3",
         "PARAMETERS P Text (20); UPDATE T SET X = P WHERE Id = 4", false},
        // Characters past ASCII: letters and numbers make names, other
        // spaces part words as the plain ones do.
        {"UPDATE T SET X = 1 WHERE \u00e95 = 2", "UPDATE T SET X = 1 WHERE \u00e96 = 2", false},
        {"UPDATE T SET X\u0663 = 5", "UPDATE T SET X\u0664 = 5", false},
        {"UPDATE T SET X\u00b2 = 5", "UPDATE T SET X\u00b3 = 5", false},
        {"INSERT INTO T SELECT TOP\u00a05 * FROM S", "INSERT INTO T SELECT TOP\u00a06 * FROM S", false},
        {"INSERT INTO T SELECT TOP\u20035 * FROM S", "INSERT INTO T SELECT TOP\u20036 * FROM S", false},
        {"insert into T select top\v5 * from S", "insert into T select top\v6 * from S", false},
        {"insert into T select top\f5 * from S", "insert into T select top\f6 * from S", false},
        {"UPDATE T SET X = 5\u00a0WHERE Id = 3", "UPDATE T SET X = 6\u00a0WHERE Id = 4", true},
        {"UPDATE T SET X_1 = 5", "UPDATE T SET X_2 = 5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(keyOf(c.a) == keyOf(c.b), c.same);
    }
    const QString sql = "UPDATE T SET A = 'it''s ''x''', B = \"a\"\"b\", C = 7 WHERE D = ''";
    const auto shape = StatementShape::of(sql);
    ASSERT_TRUE(shape);
    QStringList values;
    for (const StatementShape::Literal& l : shape->literals) values << l.value(sql);
    EXPECT_EQ(values, (QStringList{"it's 'x'", "a\"b", "7", ""}));
    EXPECT_FALSE(StatementShape::of("DELETE * FROM T")) << "nothing to stand for";

    // Statements that are run may have their decimals as values too: short
    // ones without an exponent, never in place of a whole number.
    const auto runKey = [](const char* sql) {
        const auto shape = StatementShape::of(sql, true);
        return shape ? shape->key : QString::fromUtf8(sql);
    };
    const Case decimals[] = {
        {"UPDATE T SET X = 1.5 WHERE Id = 3", "UPDATE T SET X = 22.75 WHERE Id = 4", true},
        {"UPDATE T SET X = .5", "UPDATE T SET X = 0.25", true},
        {"UPDATE T SET X = 5", "UPDATE T SET X = 5.5", false},
        {"UPDATE T SET X = 1e3", "UPDATE T SET X = 1e4", false},
        {"UPDATE T SET X = 1.5e3", "UPDATE T SET X = 2.5e3", false},
        {"UPDATE T SET X = 0.1234567890123456", "UPDATE T SET X = 0.1234567890123457", false},
        {"INSERT INTO T SELECT TOP 5.5 PERCENT * FROM S", "INSERT INTO T SELECT TOP 6.5 PERCENT * FROM S", false},
    };
    for (const Case& c : decimals) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(runKey(c.a) == runKey(c.b), c.same);
    }
    EXPECT_FALSE(StatementShape::of("UPDATE T SET X = 'open")) << "a text never closed is the translator's to refuse";
}

// A shape seen once is only noted; from its second sighting the cache keeps
// its entry, that first sighting counted, apart for FailOnError.
TEST(ShapeCacheTest, AShapeIsKeptFromItsSecondSighting) {
    kl::db::ShapeCache cache;
    const QString a = QStringLiteral("UPDATE T SET X = \uFFFFn");
    const QString b = QStringLiteral("UPDATE T SET Y = \uFFFFn");
    const auto first = cache.entry(false, a);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->seen, 0);
    first->seen = 1;
    EXPECT_EQ(cache.entry(false, b)->seen, 0) << "another shape is new";
    EXPECT_EQ(cache.entry(true, a)->seen, 0) << "FailOnError keeps shapes apart";
    const auto second = cache.entry(false, a);
    EXPECT_EQ(second->seen, 1);
    second->seen = 2;
    EXPECT_EQ(cache.entry(false, a), second);
    EXPECT_EQ(cache.entry(true, a)->seen, 1);
    cache.clear();
    EXPECT_EQ(cache.entry(false, a)->seen, 0) << "a cleared cache starts again";

    // Past the shapes it can note, it starts again too, and every shape
    // still has an entry of its own each time.
    for (int i = 0; i < 1000; ++i) {
        const QString key = QStringLiteral("UPDATE T SET X%1 = \uFFFFn").arg(i);
        ASSERT_EQ(cache.entry(false, key)->seen, 0) << i;
        if (i % 100 == 0) {
            EXPECT_EQ(cache.entry(false, key)->seen, 1) << i;
        }
    }
}

// A shape's entry asked by its key's hash is the one its key gives: the key
// is asked for only once the hash was seen, and a key written from the
// statement and its literals is the key withLiterals gives.
TEST(ShapeCacheTest, AShapeAskedByItsHashIsTheOneItsKeyGives) {
    const QString sql = QStringLiteral("UPDATE T SET X = 5, Y = 'a''b', Z = 0.25 WHERE W = 7");
    const auto own = StatementShape::of(sql, true);
    ASSERT_TRUE(own);
    const std::span<const StatementShape::Literal> literals(own->literals.constData(), size_t(own->literals.size()));
    QString written(StatementShape::keySize(sql, literals), Qt::Uninitialized);
    StatementShape::writeKey(sql, literals, written.data());
    EXPECT_EQ(written, own->key);
    EXPECT_EQ(StatementShape::withLiterals(sql, literals).key, own->key);
    const StatementShape made = StatementShape::withKey(written, literals);
    EXPECT_EQ(made.key, own->key);
    ASSERT_EQ(made.literals.size(), own->literals.size());
    for (qsizetype i = 0; i < made.literals.size(); ++i)
        EXPECT_EQ(made.literals[i].value(sql), own->literals[i].value(sql));

    kl::db::ShapeCache cache;
    int asked = 0;
    const auto byHash = [&](bool failOnError) {
        return cache.entry(failOnError, kl::db::ShapeCache::keyHash(written), [&]() -> const QString& {
            ++asked;
            return own->key;
        });
    };
    EXPECT_EQ(byHash(false)->seen, 0);
    EXPECT_EQ(asked, 0) << "a first sighting is noted without its key";
    const auto kept = cache.entry(false, own->key);
    EXPECT_EQ(kept->seen, 1) << "the sighting by hash is the key's";
    EXPECT_EQ(byHash(false), kept);
    EXPECT_GT(asked, 0);
    EXPECT_EQ(byHash(true)->seen, 0) << "FailOnError keeps shapes apart";
    EXPECT_EQ(cache.entry(true, own->key)->seen, 1);
}

// SQLite's reading of a decimal's digits is remembered for the few last
// read: each text read again, among others alike at their start, of the
// same length, or too long to be kept, reads as SQLite itself reads it.
TEST(ShapeCacheTest, ADecimalReadAgainIsWhatSqliteReads) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    const auto ownReading = [&](const QString& digits) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = "SELECT CAST('" + digits.toLatin1() + "' AS REAL)";
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
        const double value = sqlite3_column_double(st, 0);
        sqlite3_finalize(st);
        return value;
    };
    const QStringList digits{"10.25",
                             "10.26",
                             "1234.5",
                             "1234.6",
                             "0.1",
                             "2.675",
                             "5",
                             "1.2",
                             "1.3",
                             ".3",
                             "0.30000000000000004441",
                             "0.1000000000000000055511151231257827021181583404541015625"};
    {
        kl::db::ShapeCache cache;
        for (int round = 0; round < 3; ++round) {
            for (qsizetype i = 0; i < digits.size(); ++i) {
                // Each text again at once, and after others.
                for (const QString& d : {digits[i], digits[i], digits[(i + round) % digits.size()]}) {
                    SCOPED_TRACE(d.toStdString());
                    EXPECT_EQ(cache.sqliteReal(db, d), ownReading(d));
                }
            }
        }
        cache.clear();
        EXPECT_EQ(cache.sqliteReal(db, digits[0]), ownReading(digits[0])) << "a cleared cache reads again";
    }
    sqlite3_close(db);
}

// An action text's shape is read once and kept by its text: each text has
// its own literals, a fully bound text is its own shape, and a text that
// does not read as a statement has none.
TEST(ShapeCacheTest, AnActionTextsShapeIsKeptByItsText) {
    kl::db::ShapeCache cache;
    const QStringList texts{QStringLiteral("UPDATE T SET X = 5, Z = 0.25 WHERE Y = 'a'"),
                            QStringLiteral("UPDATE T SET X = 6, Z = 1.5 WHERE Y = 'b''c'")};
    for (int round = 0; round < 2; ++round) {
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            const auto kept = cache.shapeOfAction(text);
            const auto own = kl::db::StatementShape::of(text, true);
            ASSERT_TRUE(kept && own);
            EXPECT_EQ(kept->key, own->key);
            ASSERT_EQ(kept->literals.size(), 3);
            for (qsizetype i = 0; i < kept->literals.size(); ++i)
                EXPECT_EQ(kept->literals[i].value(text), own->literals[i].value(text));
        }
    }
    const QString bound = QStringLiteral("PARAMETERS [p] Long; DELETE FROM T WHERE X = [p]");
    const auto shape = cache.shapeOfAction(bound);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->key, bound);
    EXPECT_TRUE(shape->literals.isEmpty());
    EXPECT_FALSE(cache.shapeOfAction(QStringLiteral("UPDATE T SET X = 'a")));
}

// A simple write's shape is read from the parts its reading found: the
// same key and the same literals, at the same places, as reading its whole
// text gives, whatever its names, literals and spacing.
TEST(ShapeCacheTest, ASimpleWritesShapeIsTheOneItsWholeTextGives) {
    struct Case {
        const char* sql;
        bool simple;  // read as a simple write
    };
    const Case cases[] = {
        {"INSERT INTO T (A, B, C) VALUES (1, 'x', 2.5)", true},
        {"insert into [T 1] ([A b], C) values (-12, \"it\"\"s\");", true},
        {"INSERT INTO T (A,B,C,D) VALUES (NULL,'',-0.25,123456789)", true},
        {"INSERT INTO T (A, B) VALUES (1234567890, 12345678901234567)", true},          // past nine digits: they stay
        {"INSERT INTO T (A, B, C) VALUES (1.5e3, 2.5E-3, 7e0)", true},                  // so do exponents
        {"INSERT INTO T (A, B) VALUES (0.1234567890123456, 0.123456789012345)", true},  // and past 15 digits
        {"INSERT INTO T (A, B) VALUES ('don''t', 'x''')", true},
        {"INSERT INTO T (A) VALUES ('caff\u00e8 \u20ac\U0001F600')", true},
        {"UPDATE T SET X = 5, Y = 'a', Z = 0.75 WHERE Id = 12 AND K = 'b'", true},
        {"update T set X=-5 where Id=3", true},
        {"UPDATE T SET X = NULL", true},
        {"UPDATE T SET X = 1\tWHERE\nId = 2\r\n", true},
        {"UPDATE [Order] SET [Group] = 5 WHERE [Top] = 1", true},
        {"UPDATE T SET As = 1, [In] = 2, Top = 3 WHERE Is = 4", true},
        // Bare names that the reading of a whole text takes as words.
        {"UPDATE T SET Order = 5, X = 'a' WHERE Id = 6", true},
        {"UPDATE Group SET X = 5 WHERE Id = 6", true},
        {"INSERT INTO T (Parameters, X) VALUES (5, 'a')", true},
        {"INSERT INTO T (order, group) VALUES (5, 6.5)", true},
        {"UPDATE T SET X = 'a' WHERE Id = 6 AND Order = 7", true},
        // Others: the text is read whole.
        {"DELETE FROM T WHERE Id = 5", false},
        {"UPDATE T SET X = X + 1 WHERE Id = 5", false},
        {"PARAMETERS P Long; UPDATE T SET X = P WHERE Id = 3", false},
    };
    for (const Case& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        SCOPED_TRACE(sql.toStdString());
        const auto write = kl::db::SimpleWrite::parse(sql);
        EXPECT_EQ(bool(write), c.simple);
        const auto derived = kl::db::actionShapeOf(sql, write);
        const auto own = StatementShape::of(sql, true, true);
        ASSERT_EQ(bool(derived), bool(own));
        if (!own) continue;
        EXPECT_EQ(derived->key, own->key);
        ASSERT_EQ(derived->literals.size(), own->literals.size());
        for (qsizetype i = 0; i < own->literals.size(); ++i) {
            const StatementShape::Literal& a = derived->literals[i];
            const StatementShape::Literal& b = own->literals[i];
            EXPECT_EQ(a.start, b.start) << i;
            EXPECT_EQ(a.length, b.length) << i;
            EXPECT_EQ(a.text, b.text) << i;
            EXPECT_EQ(a.decimal, b.decimal) << i;
        }
    }
}

class StatementShapesTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb();
        makeCorsi(*db);
        auto den = db->tableDefs()["Corsi"]->fields()["DenCorso"];
        den->setAllowZeroLength(false);
    }
    QStringList rows() {
        QStringList out;
        for (auto rs = db->openRecordset("SELECT IdAttivita, NumPratica, DenCorso, Ore FROM Corsi ORDER BY IdAttivita",
                                         RecordsetType::Snapshot);
             !rs->eof(); rs->moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->fieldCount(); ++i)
                cells << (rs->field(i).isNull() ? QStringLiteral("Null") : kl::CStr(rs->field(i)));
            out << cells.join(u'|');
        }
        return out;
    }
    std::shared_ptr<Database> db;
};

TEST_F(StatementShapesTest, StatementsOfOneShapeWriteAndFailAsEachOnItsOwn) {
    // The first runs are translated; from the third on the shape is used.
    for (int i = 1; i <= 5; ++i) {
        db->execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso, Ore) VALUES (%1, 'P%1', "
                                   "'Corso ''%1''', %2)")
                        .arg(i)
                        .arg(i * 10),
                    kl::FailOnError);
        EXPECT_EQ(db->recordsAffected(), 1);
    }
    EXPECT_EQ(rows(), (QStringList{"1|P1|Corso '1'|10", "2|P2|Corso '2'|20", "3|P3|Corso '3'|30", "4|P4|Corso '4'|40",
                                   "5|P5|Corso '5'|50"}));

    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const QString update = QStringLiteral("UPDATE Corsi SET DenCorso = '%1', Ore = %2 WHERE IdAttivita = %3");
        // A value that breaks a rule fails the statement with FailOnError and
        // leaves the row out without.
        kl::AppError error(0, QString());
        try {
            db->execute(update.arg("").arg(1).arg(i), kl::FailOnError);
        } catch (const kl::AppError& e) {
            error = e;
        }
        EXPECT_EQ(error.number(), 3315);
        EXPECT_TRUE(error.detail().contains(QStringLiteral("IdAttivita\" = %1").arg(i)))
            << error.detail().toStdString();
        db->execute(update.arg("").arg(1).arg(i));
        EXPECT_EQ(db->recordsAffected(), 0);
        EXPECT_EQ(errorOf([&] { db->execute(update.arg("X").arg(70000).arg(i), kl::FailOnError); }), 6);
        db->execute(update.arg("Nuovo").arg(i).arg(i), kl::FailOnError);
        EXPECT_EQ(db->recordsAffected(), 1);
    }
    db->execute("DELETE * FROM Corsi WHERE IdAttivita = 5", kl::FailOnError);
    db->execute("DELETE * FROM Corsi WHERE IdAttivita = 4", kl::FailOnError);
    db->execute("DELETE * FROM Corsi WHERE IdAttivita = 99", kl::FailOnError);
    EXPECT_EQ(db->recordsAffected(), 0);
    EXPECT_EQ(rows(), (QStringList{"1|P1|Nuovo|1", "2|P2|Nuovo|2", "3|P3|Nuovo|3"}));
}

// Texts of one shape share one prepared statement from the third on,
// whether a text is run again or each is new, whatever the writes of other
// shapes in between.
TEST_F(StatementShapesTest, TextsOfOneShapeShareOnePreparedStatement) {
    const auto bound = [&] {
        QStringList texts;
        for (sqlite3_stmt* st = sqlite3_next_stmt(db->core()->handle(), nullptr); st;
             st = sqlite3_next_stmt(db->core()->handle(), st)) {
            const QString sql = QString::fromUtf8(sqlite3_sql(st));
            if (sql.contains(QLatin1String("\"Corsi\"")) && sql.contains(u'?')) texts << sql;
        }
        return texts.size();
    };
    const QString update = QStringLiteral("UPDATE Corsi SET Ore = %1 WHERE IdAttivita = %2");
    const QString insert = QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica, Ore) VALUES (%1, 'P%1', %2)");
    for (int i = 1; i <= 6; ++i) db->execute(insert.arg(i).arg(i * 10), kl::FailOnError);
    const int inserts = bound();
    EXPECT_EQ(inserts, 1);
    // A text run again, then new ones.
    const int ids[] = {1, 1, 2, 3, 4};
    int run = 0;
    for (const int id : ids) {
        SCOPED_TRACE(run);
        db->execute(update.arg(id * 2).arg(id), kl::FailOnError);
        db->execute(QStringLiteral("UPDATE Corsi SET Ore = %1.5e0 WHERE IdAttivita = %1").arg(id),
                    kl::FailOnError);  // of a shape of its own each time
        EXPECT_EQ(bound() - inserts, ++run < 3 ? 0 : 1);
    }
    EXPECT_EQ(rows(), (QStringList{"1|P1|Null|2", "2|P2|Null|2", "3|P3|Null|4", "4|P4|Null|4", "5|P5|Null|50",
                                   "6|P6|Null|60"}));
}

TEST_F(StatementShapesTest, DecimalsRunThroughTheShapeStoreWhatTheirOwnTextGives) {
    const char* amounts[] = {"0.1", "2.675", "1234567.89", ".3", "70000.5", "0.000001", "5."};
    int id = 0;
    for (const char* amount : amounts) {
        ++id;
        db->execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica, Importo) VALUES (%1, 'P', %2)")
                        .arg(id)
                        .arg(QLatin1String(amount)),
                    kl::FailOnError);
    }
    // Each amount as a statement of its own shape would write it: compared
    // by SQLite's own reading of the same digits.
    id = 0;
    for (const char* amount : amounts) {
        ++id;
        SCOPED_TRACE(amount);
        auto rs = db->openRecordset(QStringLiteral("SELECT Importo FROM Corsi WHERE IdAttivita = %1").arg(id),
                                    RecordsetType::Snapshot);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db->core()->handle(), (QByteArray("SELECT ") + amount).constData(), -1, &st,
                                     nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(rs->field("Importo").numberValue(), sqlite3_column_double(st, 0));
        sqlite3_finalize(st);
    }
    // A value that breaks the field's rule fails as it would alone.
    db->execute("UPDATE Corsi SET Ore = 1.5 WHERE IdAttivita = 1", kl::FailOnError);
    db->execute("UPDATE Corsi SET Ore = 2.5 WHERE IdAttivita = 2", kl::FailOnError);
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Corsi SET Ore = 70000.5 WHERE IdAttivita = 3", kl::FailOnError); }), 6);
    db->execute("UPDATE Corsi SET Ore = 3.5 WHERE IdAttivita = 3", kl::FailOnError);
    EXPECT_EQ(rows().mid(0, 3), (QStringList{"1|P|Null|2", "2|P|Null|2", "3|P|Null|4"}));
}

TEST_F(StatementShapesTest, AChangedTableGivesTheShapeItsNewRules) {
    for (int i = 1; i <= 3; ++i) {
        db->execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (%1, 'P')").arg(i),
                    kl::FailOnError);
    }
    auto ore = db->tableDefs()["Corsi"]->fields()["Ore"];
    ore->setRequired(true);
    EXPECT_EQ(errorOf(
                  [&] { db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (4, 'P')", kl::FailOnError); }),
              3314);
    EXPECT_EQ(rows().size(), 3);
}

// From its third run a simple INSERT whose values break no rule runs
// without the rule calls; one of the same shape whose values break a rule or
// a key still fails with FailOnError and is left out without, as alone.
TEST_F(StatementShapesTest, AnInsertOfAKeptShapeMeetsTheRulesAsItWouldAlone) {
    const QString insert = QStringLiteral(
        "INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso, Ore, Importo) VALUES (%1, 'P', '%2', %3, "
        "%4)");
    const auto run = [&](int id, const char* den, int ore, int options) {
        db->execute(insert.arg(id).arg(QLatin1String(den)).arg(ore).arg(id + 0.125), options);
        return db->recordsAffected();
    };
    for (const int options : {int(kl::FailOnError), 0}) {
        SCOPED_TRACE(options);
        const int base = options == 0 ? 10 : 0;
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(run(base + i, "Corso", i, options), 1);
        if (options != 0) {
            EXPECT_EQ(errorOf([&] { run(base + 4, "", 4, options); }), 3315);
            EXPECT_EQ(errorOf([&] { run(base + 1, "Corso", 1, options); }), 3022);
            EXPECT_EQ(errorOf([&] { run(base + 4, "Corso", 70000, options); }), 6);
        } else {
            EXPECT_EQ(run(base + 4, "", 4, options), 0);
            EXPECT_EQ(run(base + 1, "Corso", 1, options), 0);
        }
        EXPECT_EQ(run(base + 5, "Corso", 5, options), 1);
    }
    EXPECT_EQ(rowTexts(*db, "SELECT IdAttivita, DenCorso, Ore, Importo FROM Corsi ORDER BY IdAttivita"),
              (QStringList{"Long(1)|String(\"Corso\")|Integer(1)|Double(1.125)",
                           "Long(2)|String(\"Corso\")|Integer(2)|Double(2.125)",
                           "Long(3)|String(\"Corso\")|Integer(3)|Double(3.125)",
                           "Long(5)|String(\"Corso\")|Integer(5)|Double(5.125)",
                           "Long(11)|String(\"Corso\")|Integer(1)|Double(11.125)",
                           "Long(12)|String(\"Corso\")|Integer(2)|Double(12.125)",
                           "Long(13)|String(\"Corso\")|Integer(3)|Double(13.125)",
                           "Long(15)|String(\"Corso\")|Integer(5)|Double(15.125)"}));
}

// Each parameter of a statement run again and again takes the first value
// of its name, letter case aside, wherever the values name it.
TEST_F(StatementShapesTest, EachParameterTakesTheFirstValueOfItsName) {
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso) VALUES (1, 'P1', 'a')", kl::FailOnError);
    const QString update = QStringLiteral(
        "PARAMETERS [pId] Long, [pOre] Short, [pDen] Text(255); UPDATE Corsi SET Ore = [pOre], DenCorso = [pDen] "
        "WHERE IdAttivita = [pId]");
    const auto v = [](const char* name, const kl::Variant& value) { return qMakePair(QString(name), value); };
    struct Case {
        kl::Parameters values;
        const char* written;  // Ore|DenCorso of activity 1
    };
    const Case cases[] = {
        {{v("pId", kl::Variant(1.0)), v("pOre", kl::Variant(10.0)), v("pDen", kl::Variant("x"))}, "10|x"},
        {{v("pDen", kl::Variant("y")), v("pId", kl::Variant(1.0)), v("pOre", kl::Variant(11.0))}, "11|y"},
        {{v("PID", kl::Variant(1.0)), v("POre", kl::Variant(12.0)), v("pden", kl::Variant("z"))}, "12|z"},
        {{v("pId", kl::Variant(1.0)), v("pOre", kl::Variant(13.0)), v("pOre", kl::Variant(99.0)),
          v("pDen", kl::Variant("w"))},
         "13|w"},
        {{v("pId", kl::Variant(1.0)), v("pId", kl::Variant(2.0)), v("pOre", kl::Variant(14.0)),
          v("pDen", kl::Variant("v"))},
         "14|v"},
        {{v("pId", kl::Variant(1.0)), v("pOre", kl::Variant(15.0)), v("pDen", kl::Variant("u")),
          v("pAltro", kl::Variant(0.0))},
         "15|u"},
    };
    // Twice over, so that every case runs on the kept statement too.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", " << c.written);
            db->execute(update, kl::FailOnError, c.values);
            EXPECT_EQ(db->recordsAffected(), 1);
            EXPECT_EQ(db->openRecordset("SELECT Ore & '|' & DenCorso FROM Corsi WHERE IdAttivita = 1")
                          ->field(0)
                          .stringValue(),
                      c.written);
        }
    }
}

// A statement whose values are all bound is kept prepared from its second
// run: each run writes its own values, breaks the rules as it would alone,
// and follows the rules of the table as they are when it runs.
TEST_F(StatementShapesTest, AFullyBoundStatementWritesAndFailsAsEachRunOnItsOwn) {
    const QString insert = QStringLiteral(
        "PARAMETERS [pId] Long, [pPratica] Text(255), [pDen] Text(255), [pOre] Short; INSERT INTO Corsi "
        "(IdAttivita, NumPratica, DenCorso, Ore) VALUES ([pId], [pPratica], [pDen], [pOre])");
    const auto values = [](int id, const kl::Variant& den, const kl::Variant& ore) {
        return kl::Parameters{{QStringLiteral("pId"), kl::Variant(double(id))},
                              {QStringLiteral("pPratica"), kl::Variant(QStringLiteral("P%1").arg(id))},
                              {QStringLiteral("pDen"), den},
                              {QStringLiteral("pOre"), ore}};
    };
    for (int i = 1; i <= 4; ++i) {
        db->execute(insert, kl::FailOnError,
                    values(i, kl::Variant(QStringLiteral("Corso %1").arg(i)), kl::Variant(i * 2.5)));
        EXPECT_EQ(db->recordsAffected(), 1);
    }
    EXPECT_EQ(errorOf(
                  [&] { db->execute(insert, kl::FailOnError, values(5, kl::Variant(QString()), kl::Variant(1.0))); }),
              3315);
    db->execute(insert, 0, values(5, kl::Variant(QString()), kl::Variant(1.0)));
    EXPECT_EQ(db->recordsAffected(), 0) << "without FailOnError the row is left out";
    EXPECT_EQ(errorOf([&] {
                  db->execute(insert, kl::FailOnError,
                              values(5, kl::Variant(QStringLiteral("X")), kl::Variant(70000.0)));
              }),
              6);
    EXPECT_EQ(errorOf([&] {
                  db->execute(insert, kl::FailOnError,
                              values(5, kl::Variant(QStringLiteral("X")), kl::Variant(QStringLiteral("dieci"))));
              }),
              3421);
    EXPECT_EQ(errorOf([&] {
                  db->execute(insert, kl::FailOnError, {{QStringLiteral("pId"), kl::Variant(5.0)}});
              }),
              3061);

    // The table's rules as they are now, not as they were when the
    // statement was first prepared.
    db->tableDefs()["Corsi"]->fields()["Ore"]->setRequired(true);
    EXPECT_EQ(errorOf([&] {
                  db->execute(insert, kl::FailOnError, values(5, kl::Variant(QStringLiteral("X")), kl::Variant()));
              }),
              3314);
    db->execute(insert, kl::FailOnError, values(5, kl::Variant(QStringLiteral("X")), kl::Variant(7.0)));
    const QString update =
        QStringLiteral("PARAMETERS [pId] Long, [pOre] Short; UPDATE Corsi SET Ore = [pOre] WHERE IdAttivita = [pId]");
    for (int i = 1; i <= 3; ++i) {
        db->execute(update, kl::FailOnError,
                    {{QStringLiteral("pId"), kl::Variant(double(i))}, {QStringLiteral("pOre"), kl::Variant(i + 0.5)}});
        EXPECT_EQ(db->recordsAffected(), 1);
    }
    db->execute(update, kl::FailOnError,
                {{QStringLiteral("pId"), kl::Variant(99.0)}, {QStringLiteral("pOre"), kl::Variant(1.0)}});
    EXPECT_EQ(db->recordsAffected(), 0);
    EXPECT_EQ(rows(),
              (QStringList{"1|P1|Corso 1|2", "2|P2|Corso 2|2", "3|P3|Corso 3|4", "4|P4|Corso 4|10", "5|P5|X|7"}));
}

// A rollback takes the table's rules back with its rows: a statement kept
// prepared inside the transaction follows the rules that stand after it.
TEST_F(StatementShapesTest, ABoundStatementKeptInsideARolledBackTransactionFollowsTheRulesAfterIt) {
    const QString insert = QStringLiteral(
        "PARAMETERS [pId] Long, [pPratica] Text(255), [pOre] Short; INSERT INTO Corsi (IdAttivita, NumPratica, "
        "Ore) VALUES ([pId], [pPratica], [pOre])");
    const auto values = [](int id, const kl::Variant& ore) {
        return kl::Parameters{{QStringLiteral("pId"), kl::Variant(double(id))},
                              {QStringLiteral("pPratica"), kl::Variant(QStringLiteral("P%1").arg(id))},
                              {QStringLiteral("pOre"), ore}};
    };
    db->beginTrans();
    db->tableDefs()["Corsi"]->fields()["Ore"]->setRequired(true);
    for (int i = 1; i <= 3; ++i) db->execute(insert, kl::FailOnError, values(i, kl::Variant(double(i))));
    EXPECT_EQ(errorOf([&] { db->execute(insert, kl::FailOnError, values(4, kl::Variant())); }), 3314);
    db->rollback();
    db->execute(insert, kl::FailOnError, values(4, kl::Variant()));
    db->execute(insert, kl::FailOnError, values(5, kl::Variant(5.0)));
    EXPECT_EQ(rows(), (QStringList{"4|P4|Null|Null", "5|P5|Null|5"}));
}

TEST_F(StatementShapesTest, SearchesThatDifferInTheirValuesFindWhatEachFindsOnItsOwn) {
    for (int i = 1; i <= 6; ++i) {
        db->execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso, Ore) VALUES (%1, '%2', "
                                   "'Corso %3', %4)")
                        .arg(i)
                        .arg(i % 2 ? "P''1" : "P2")
                        .arg(i % 3)
                        .arg(i * 10),
                    kl::FailOnError);
    }
    // A dynaset searched by the database, a snapshot of a join row by row.
    const std::pair<QString, RecordsetType> sources[] = {
        {"SELECT * FROM Corsi", RecordsetType::Dynaset},
        {"SELECT C.IdAttivita, C.NumPratica, C.DenCorso, C.Ore FROM Corsi AS C INNER JOIN Corsi AS D ON "
         "C.IdAttivita = D.IdAttivita",
         RecordsetType::Snapshot},
        {"Corsi", RecordsetType::Table},
    };
    for (const auto& [source, type] : sources) {
        SCOPED_TRACE(source.toStdString());
        auto rs = db->openRecordset(source, type);
        for (int i = 0; i <= 7; ++i) {
            rs->findFirst(QStringLiteral("IdAttivita = %1 AND Ore > %2").arg(i).arg(i * 10 - 5));
            EXPECT_EQ(rs->noMatch(), i < 1 || i > 6) << i;
            if (!rs->noMatch()) {
                EXPECT_EQ(rs->field("Ore").integerValue(), i * 10);
            }
        }
        // Texts, a quote in one of them, and every match of each in turn.
        for (const char* pratica : {"P'1", "P2", "p2", "P3"}) {
            QStringList found;
            const QString criteria =
                QStringLiteral("NumPratica = '%1'").arg(QString::fromUtf8(pratica).replace("'", "''"));
            for (rs->findFirst(criteria); !rs->noMatch(); rs->findNext(criteria))
                found << QString::number(rs->field("IdAttivita").integerValue());
            EXPECT_EQ(found.join(','), QString::fromUtf8(pratica) == "P'1"  ? "1,3,5"
                                       : QString::fromUtf8(pratica) == "P3" ? ""
                                                                            : "2,4,6")
                << pratica;
        }
        EXPECT_EQ(errorOf([&] { rs->findFirst("Ore = 'dieci'"); }), 3464);
        EXPECT_EQ(errorOf([&] { rs->findFirst("Ore = 'venti'"); }), 3464);
        EXPECT_EQ(errorOf([&] { rs->findFirst("Ore = 'trenta'"); }), 3464);
    }
}

}  // namespace
