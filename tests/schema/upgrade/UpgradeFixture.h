#pragma once

#include "platform/base/Variant.h"
#include "support/ErrorNumber.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace kl {
class Database;
}

using kl::test::errorNumberOf;

// The tail of the upgrade's failure messages.
inline const QString kTail =
    QStringLiteral(" Impossibile continuare. Contattare il servizio di assistenza V.M.T. riportando questo messaggio.");

// A program folder whose KL5500.mdb is the installed database with the
// fixture dossier in it, open in g_dbKL5500 as the start-up holds it;
// g_PathApp is the folder. Messages go to `dialogs`.
class UpgradeFixture : public ::testing::Test {
protected:
    UpgradeFixture();
    ~UpgradeFixture() override;

    kl::Database& db();
    // Runs SQL of the dialect on KL5500.mdb, failing on error.
    void sql(const QString& statement);
    // The first column of the first row of a select.
    kl::Variant value(const QString& select);
    // Rows of a select as lines of tab-separated values.
    QStringList rows(const QString& select);
    // The column names of a table or stored query, in order.
    QStringList columns(const QString& source);
    // One line per field: name, type, size, required, zero-length, default.
    QStringList fieldLines(const QString& table);

    // Everything the upgrade could change, as text: every table with its
    // fields (in order, with their properties), indexes and rows, every
    // relation and every stored query's text. Two equal pictures mean the
    // database is as it was.
    QString picture();

    TempFolder folder;
    ScriptedDialogs dialogs;
    kl::test::ProgramFolderBuilder program;
};
