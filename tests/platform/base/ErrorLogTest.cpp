#include "platform/base/ErrorLog.h"

#include "platform/base/Secrets.h"
#include "support/ErrorLogCapture.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// What the "kl.errors" logging category received while it lives.
class CategoryCapture {
public:
    CategoryCapture() {
        received().clear();
        previous_ = qInstallMessageHandler(&CategoryCapture::handle);
    }
    ~CategoryCapture() { qInstallMessageHandler(previous_); }
    static QStringList& received() {
        static QStringList messages;
        return messages;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (QLatin1String(context.category) == QLatin1String("kl.errors")) received() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

kl::AppError databaseError() {
    kl::AppError e(3022, "The changes you requested to the table were not successful.", "database");
    e.addDetail("SQLite: UNIQUE constraint failed: Corsi.IdAttivita (extended code 2067)");
    e.addDetail({"SQL: INSERT INTO Corsi (IdAttivita) VALUES (1)",
                 "Translation: INSERT INTO \"Corsi\" (\"IdAttivita\") VALUES (1)"});
    return e;
}

TEST(ErrorLog, EntryHoldsTheErrorAndItsDetailInFileAndCategory) {
    ErrorLogCapture log;
    CategoryCapture category;
    const kl::AppError e = databaseError();
    EXPECT_EQ(e.detail(),
              "SQL: INSERT INTO Corsi (IdAttivita) VALUES (1)\n"
              "Translation: INSERT INTO \"Corsi\" (\"IdAttivita\") VALUES (1)\n"
              "SQLite: UNIQUE constraint failed: Corsi.IdAttivita (extended code 2067)");
    kl::logError(e, "Tutti_Gestiti");

    const QStringList lines = log.text().split('\n');
    ASSERT_EQ(lines.size(), 5);  // head, three detail lines, the final newline
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\[Tutti_Gestiti\\] 3022 - The changes "
                                   "you requested to the table were not successful\\. \\(database\\)$")
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], "    SQL: INSERT INTO Corsi (IdAttivita) VALUES (1)");
    EXPECT_EQ(lines[3], "    SQLite: UNIQUE constraint failed: Corsi.IdAttivita (extended code 2067)");
    EXPECT_EQ(lines[4], "");

    ASSERT_EQ(category.received().size(), 1);
    EXPECT_TRUE(category.received()[0].contains("3022 - The changes"));
    EXPECT_TRUE(category.received()[0].contains("extended code 2067"));

    kl::logError(kl::AppError(13, "Tipo non corrispondente"));
    EXPECT_TRUE(log.text().endsWith(" 13 - Tipo non corrispondente\n")) << log.text().toStdString();
}

TEST(ErrorLog, PasswordsAreBlankedInDetailAndLog) {
    kl::registerSecret("Segreta#7");
    kl::registerSecret("x");
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"SELECT * FROM [MS Access;DATABASE=c:\\x.mdb;PWD=abc 1].T",
         "SELECT * FROM [MS Access;DATABASE=c:\\x.mdb;PWD=***].T"},
        {"IN '' [;pwd=abc;database=x.mdb]", "IN '' [;pwd=***;database=x.mdb]"},
        {"IN 'x.mdb' 'MS Access;PWD=abc'", "IN 'x.mdb' 'MS Access;PWD=***'"},
        {"Password_VX7310=abc def", "Password_VX7310=***"},
        {"opened with Segreta#7 as password", "opened with *** as password"},
        {"Password non valida.", "Password non valida."},
        {"SELECT CLng(DenCorso & 'x') (extended code 1)", "SELECT CLng(DenCorso & 'x') (extended code 1)"},
        {"[;database=x.mdb;pwd=x]", "[;database=x.mdb;pwd=***]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kl::withoutSecrets(c.text), c.expected);
        kl::AppError e(3000, "x");
        e.addDetail(c.text);
        EXPECT_EQ(e.detail(), c.expected);
    }

    ErrorLogCapture log;
    // The description is the user's text and stays as it is; the log blanks it.
    kl::logError(kl::AppError(3031, "Cannot open 'x.mdb;pwd=abc' with Segreta#7"));
    EXPECT_FALSE(log.text().contains("abc"));
    EXPECT_FALSE(log.text().contains("Segreta#7"));
    EXPECT_TRUE(log.text().contains("3031 - Cannot open 'x.mdb;pwd=***' with ***"));
}

TEST(ErrorLog, RotatesPastItsSizeKeepingTheNewestFiles) {
    ErrorLogCapture log;
    kl::setErrorLogRotation(300, 2);
    for (int i = 1; i <= 30; ++i) kl::logError(kl::AppError(1000 + i, "entry"));
    kl::setErrorLogRotation(1024 * 1024, 3);

    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QStringList files{log.path() + ".2", log.path() + ".1", log.path()};
    QList<int> numbers;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(QFileInfo::exists(file));
        EXPECT_LE(QFileInfo(file).size(), 300);
        static const QRegularExpression number(" (10\\d\\d) - entry");
        for (auto it = number.globalMatch(read(file)); it.hasNext();) numbers << it.next().captured(1).toInt();
    }
    EXPECT_FALSE(QFileInfo::exists(log.path() + ".3"));
    // The kept files hold the newest entries, in order, none lost between them.
    ASSERT_FALSE(numbers.isEmpty());
    EXPECT_EQ(numbers.last(), 1030);
    EXPECT_GT(numbers.first(), 1001);
    for (int i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
}

}  // namespace
