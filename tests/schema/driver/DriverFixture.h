#pragma once

#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace kl {
class Database;
}

// The reviewed listing of the upgraded catalogue (catalogue() of a database
// the upgrade brought to its current structure).
QString reviewedListing();

// A program folder whose KL5500.mdb is the installed database with the
// fixture dossier in it, open in g_dbKL5500 as the start-up holds it, with
// g_PathApp on the folder. Messages go to `dialogs`.
class DriverFixture : public ::testing::Test {
protected:
    DriverFixture();
    ~DriverFixture() override;

    kl::Database& db();
    void sql(const QString& statement);
    QStringList rows(const QString& select);

    // What the start-up runs of the structure upgrade at one start: its
    // initialisation (import lists, its own fields, the stored-query
    // creators, the removal of unused directives), then the driver through
    // the start-up's error handling (EseguiAggiornamentoStruttura). False
    // when an error stopped the start-up; the end of the program passes
    // through (kl::ProgramEnded).
    bool start();

    // The catalogue as the reviewed listing writes it: tables with their
    // fields in order (type, size, required, zero length, default) and
    // indexes, relations with their attributes, stored queries with their
    // text.
    QString catalogue();
    // The catalogue and every table's rows.
    QString picture();

    // The messages that the fixture dossier triggers at every start: the
    // counting code of item 35.6 is not set (the decoding tables were never
    // downloaded) and its courses of directive 60 have no CodiceAzione.
    void expectEveryStartMessages();

    TempFolder folder;
    ScriptedDialogs dialogs;
    kl::test::ProgramFolderBuilder program;
};
