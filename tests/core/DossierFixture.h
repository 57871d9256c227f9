#pragma once

#include "support/ErrorNumber.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <gtest/gtest.h>

#include <functional>

// Resets the operator, the working context and the current activity to the
// values a program has before anything is loaded, and closes the handles.
void resetWorkingContext();

using kl::test::errorNumberOf;

// A test on the fixture dossier in a temporary program folder whose
// KL5500.mdb has the structure the program's own upgrade gives the
// installed database at its first start: change `dossier` (or add rows)
// in the test, then build(); the databases are then open as the program
// holds them (g_dbKL5500 exclusive, g_cnVX7310 shared) and the working
// context is the fixture's (directive 60-2009, dossier 2009/1234, period 1
// of 2009, reported types C and I).
class DossierFixture : public ::testing::Test {
protected:
    DossierFixture();
    ~DossierFixture() override;

    void build();

    // Runs SQL of the database's dialect on KL5500.mdb (fail on error).
    void sql(const QString& statement);
    // The same on the receipts database.
    void sqlReceipts(const QString& statement);

    // An activity of the fixture dossier with the given id and type, whose
    // other columns are the fixture's.
    kl::test::FixtureRow& addActivity(int idAttivita, const QString& tipoAttivita);

    TempFolder folder;
    ScriptedDialogs dialogs;
    kl::test::FixtureDossier dossier;
    kl::test::ProgramFolderBuilder program;
};
