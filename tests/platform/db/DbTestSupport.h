#pragma once

#include "support/ErrorNumber.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Readable texts in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kltest {

// A temporary folder with one new database file in it.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Creates a database with the given password and opens it.
    std::shared_ptr<kl::Database> createDb(const QString& name = QStringLiteral("test.mdb"),
                                           const QString& password = QString());
    // Creates table `Corsi` (IdAttivita Long key "PrimaryKey", NumPratica
    // Text(20) required, DenCorso Text(50), Ore Integer, Importo Double,
    // DataInizio Date) with the given rows of values.
    static void makeCorsi(kl::Database& db);

    QTemporaryDir dir_;
};

// Every row of a select, each value as its type and value, Null written
// out: "Long(1)|String("P")|Null".
QStringList rowTexts(kl::Database& db, const QString& sql);

// The error number `action` throws, or 0.
inline int errorOf(const std::function<void()>& action) { return kl::test::errorNumberOf(action); }

// Runs `child` in another process and returns its exit status (the number
// it returns), so that tests can check what a second program sees.
int inChildProcess(const std::function<int()>& child);

}  // namespace kltest
