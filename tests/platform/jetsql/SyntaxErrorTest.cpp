// Texts the translator cannot read give the engine's error numbers.

#include "JetDb.h"

#include "platform/base/AppError.h"

#include <gtest/gtest.h>

namespace {

struct SyntaxCase {
    const char* sql;
    int number;
};

TEST(JetSyntaxError, NumbersAsTheEngineReportsThem) {
    const SyntaxCase cases[] = {
        {"SELEC * FROM Corsi", 3129},
        {"", 3129},
        {"SELECT FROM Corsi", 3141},
        {"SELECT * FROM", 3131},
        {"SELECT * FROM Corsi WHERE (a = 1", 3075},
        {"SELECT * FROM Corsi WHERE a = 'abc", 3075},
        {"SELECT * FROM Corsi WHERE a = [abc", 3075},
        {"SELECT * FROM Corsi WHERE d = #13/13/2009#", 3075},
        {"SELECT * FROM Corsi WHERE d = #12/31/2009", 3075},
        {"SELECT * FROM Corsi WHERE a = = 1", 3075},
        {"SELECT * FROM Corsi WHERE a Not 1", 3075},
        {"SELECT * FROM A INNER JOIN B", 3135},
        {"SELECT * FROM (A INNER JOIN B ON A.x = B.x", 3131},
        {"SELECT * FROM Corsi ORDER Nome", 3138},
        {"SELECT * FROM Corsi; extra", 3142},
        {"SELECT * FROM Corsi ORDER BY Nome DESC Cognome", 3142},
        {"SELECT Foo(1) FROM Corsi", 3085},
        {"SELECT Left(1) FROM Corsi", 3075},
        {"SELECT * FROM Corsi WHERE a @ 1", 3075},
        {"UPDATE Corsi Importo = 1", 3144},
        {"UPDATE Corsi SET = 1", 3144},
        {"INSERT INTO Corsi (a, b VALUES (1, 2)", 3134},
        {"INSERT Corsi VALUES (1)", 3134},
        {"INSERT INTO Corsi (a) 1", 3134},
        {"DELETE FROM A INNER JOIN B ON A.x = B.x", 3128},
        {"PARAMETERS x; SELECT x", 3323},
        {"CREATE TABLE T a TEXT", 3290},
        {"CREATE TABLE T (a TEXT(10), b FOO)", 3292},
        {"CREATE TABLE T (a TEXT, CONSTRAINT pk FOO (a))", 3289},
        {"CREATE INDEX ON T (a)", 3291},
        {"ALTER TABLE T FOO b", 3293},
        {"DROP VIEW V", 3295},
    };
    JetDb db;
    for (const SyntaxCase& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            db.translate(c.sql);
            ADD_FAILURE() << "no error";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), c.number) << e.description().toStdString();
            EXPECT_FALSE(e.description().isEmpty());
        }
    }
}

TEST(JetSyntaxError, ExpressionErrorsQuoteTheExpression) {
    JetDb db;
    try {
        db.translate("SELECT * FROM Corsi WHERE IdAttivita = 5 5");
        FAIL();
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 3075);
        EXPECT_TRUE(e.description().contains("IdAttivita = 5 5")) << e.description().toStdString();
    }
    try {
        db.translate("SELECT * FROM Corsi WHERE (IdAttivita = 5 5)");
        FAIL();
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 3075);
        EXPECT_TRUE(e.description().contains("IdAttivita = 5 5")) << e.description().toStdString();
    }
}

}  // namespace
