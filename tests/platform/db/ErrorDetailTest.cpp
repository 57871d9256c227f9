#include "DbTestSupport.h"

#include "platform/base/ErrorLog.h"
#include "platform/db/DbErrors.h"
#include "support/ErrorLogCapture.h"

#include <QRegularExpression>

using namespace kltest;

namespace {

// The error `action` raises (number 0 when none).
kl::AppError errorFrom(const std::function<void()>& action) {
    try {
        action();
    } catch (const kl::AppError& e) {
        return e;
    }
    return kl::AppError(0, QString());
}

bool hasLine(const QStringList& lines, const QString& pattern) {
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    for (const QString& line : lines) {
        if (re.match(line).hasMatch()) return true;
    }
    return false;
}

TEST_F(DbTest, DatabaseErrorsTellWhatFailedWithoutChangingTheirText) {
    auto db = createDb();
    makeCorsi(*db);
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P1')", kl::FailOnError);
    db->createQueryDef("QryPerPratica", "PARAMETERS [Pratica] Text; SELECT * FROM Corsi WHERE NumPratica = [Pratica]");
    struct Case {
        const char* name;
        std::function<void()> action;
        int number;
        QString written;         // first line: the SQL as the caller wrote it
        QStringList otherLines;  // patterns of lines that must follow
    };
    const Case cases[] = {
        {"duplicate key",
         [&] { db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P2')", kl::FailOnError); },
         3022,
         "INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P2')",
         {"Translation: INSERT INTO .*Corsi.*", "Statement: INSERT INTO .*Corsi.*",
          "SQLite: UNIQUE constraint failed: .*IdAttivita \\(extended code \\d+\\)"}},
        {"required field",
         [&] { db->execute("UPDATE Corsi SET NumPratica = Null WHERE IdAttivita = 1", kl::FailOnError); },
         3314,
         "UPDATE Corsi SET NumPratica = Null WHERE IdAttivita = 1",
         {"Translation: UPDATE .*", "SQLite: .*\\(extended code \\d+\\)"}},
        {"syntax error in the translator",
         [&] { db->execute("UPDATE Corsi SET WHERE", kl::FailOnError); },
         3144,
         "UPDATE Corsi SET WHERE",
         {}},
        {"recordset on a select",
         [&] { db->openRecordset("SELECT CLng(DenCorso & 'x') AS N FROM Corsi"); },
         13,
         "SELECT CLng(DenCorso & 'x') AS N FROM Corsi",
         {"Translation: SELECT .*", "SQLite: .*\\(extended code \\d+\\)"}},
        {"stored query without its parameter",
         [&] { db->openRecordset("QryPerPratica"); },
         3061,
         "PARAMETERS [Pratica] Text; SELECT * FROM Corsi WHERE NumPratica = [Pratica]",
         {"Translation: SELECT .*"}},
    };
    // The user's text is the engine's, as before: the detail is apart.
    EXPECT_EQ(errorFrom(cases[0].action).numberAndDescription(),
              "3022 - Le modifiche richieste alla tabella non sono state apportate perché creerebbero valori "
              "duplicati nell'indice, nella chiave primaria o nella relazione.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const kl::AppError e = errorFrom(c.action);
        ASSERT_EQ(e.number(), c.number) << e.description().toStdString();
        const QStringList lines = e.detail().split('\n');
        EXPECT_EQ(lines.first(), "SQL: " + QString(c.written)) << e.detail().toStdString();
        for (const QString& pattern : c.otherLines)
            EXPECT_TRUE(hasLine(lines, pattern)) << pattern.toStdString() << "\n" << e.detail().toStdString();
    }
}

TEST_F(DbTest, DetailAndLogNeverHoldThePassword) {
    auto db = createDb("secret.mdb", "Chiave#42");
    makeCorsi(*db);
    const kl::AppError e = errorFrom([&] {
        db->execute("INSERT INTO [MS Access;DATABASE=" + path("other.mdb") +
                        ";PWD=Altra#9].Corsi (IdAttivita) SELECT IdAttivita FROM Corsi WHERE NumPratica = 'Chiave#42'",
                    kl::FailOnError);
    });
    ASSERT_NE(e.number(), 0);
    EXPECT_TRUE(e.detail().startsWith("SQL: INSERT INTO [MS Access;DATABASE=")) << e.detail().toStdString();
    EXPECT_TRUE(e.detail().contains(";PWD=***].Corsi")) << e.detail().toStdString();
    EXPECT_FALSE(e.detail().contains("Altra#9"));
    EXPECT_FALSE(e.detail().contains("Chiave#42"));

    ErrorLogCapture log;
    kl::logError(e);
    EXPECT_FALSE(log.text().isEmpty());
    EXPECT_FALSE(log.text().contains("Altra#9"));
    EXPECT_FALSE(log.text().contains("Chiave#42"));
}

}  // namespace
