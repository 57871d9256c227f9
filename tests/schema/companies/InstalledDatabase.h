#pragma once

// A fresh installed KL5500.mdb in a temporary folder, open exclusively in
// g_dbKL5500 for the steps under test, and a compact description of a
// table's catalogue to compare with the layouts as written out in a test.

#include "core/Globals.h"
#include "support/ScriptedDialogs.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace kl {
class Database;
class Recordset;
}  // namespace kl

class InstalledDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    kl::Database& db();
    bool hasTable(const QString& name);
    // "Name:Type[size][!][z], ... | ID: key, fields" where ! is Required
    // and z allows the empty text; the name of the table is left out.
    QString describe(const QString& table);
    // Runs an action statement with fail-on-error; the error number (0 when
    // it succeeds).
    int execute(const QString& sql);
    int rowCount(const QString& source);

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
};
