#pragma once

#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <gtest/gtest.h>

namespace receipts_test {

// The fixture dossier in a program folder of its own, with the columns of
// the upgraded structure that the receipts check reads
// (Direttiva.FlagForfaitCIF); KL5500.mdb open as g_dbKL5500, the working
// context of the dossier in the globals, KL5500.ini as g_cFileINI's file
// (MDB_VX7310 naming TenutaDoc.mdb) and g_PathMdbVX7310 pointing at it.
class ReceiptsFixture : public ::testing::Test {
protected:
    ReceiptsFixture();
    ~ReceiptsFixture() override;

    // Lays out the folder with the dossier (tests change it first).
    void build();

    // SQL on the receipts database through a handle of its own.
    void receiptsSql(const QString& sql);
    // MDB_VX7310 as KL5500.ini holds it now.
    QString storedPath() const;

    TempFolder folder;
    kl::test::ProgramFolderBuilder program;
    kl::test::FixtureDossier dossier;
};

}  // namespace receipts_test
