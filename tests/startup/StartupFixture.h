#pragma once

#include "../core/DossierFixture.h"
#include "../core/QStringPrinting.h"

#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>

namespace kl {
class Database;
}

// DossierFixture with small readers for the start-up's tests.
class StartupFixture : public DossierFixture {
protected:
    StartupFixture();

    // The first value of a query on KL5500.mdb.
    kl::Variant value(const QString& select);
    // The same as a whole number (a count).
    int number(const QString& select);
    // Every row of a query on KL5500.mdb, its columns as text joined by "|"
    // (Null as "<null>").
    QStringList rows(const QString& select);
    // The same on another open database.
    static QStringList rowsOf(kl::Database& db, const QString& select);
    // A file of the program folder read as the program reads its text files.
    QString programFile(const QString& name) const;
    bool programFileExists(const QString& name) const;
};
