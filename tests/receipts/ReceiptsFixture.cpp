#include "ReceiptsFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/cFileINI.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/RunMode.h"

namespace receipts_test {

ReceiptsFixture::ReceiptsFixture() : program(folder.path()) {
    program.afterCreation(
        [](kl::Database& local) {
            local.execute("ALTER TABLE Direttiva ADD COLUMN FlagForfaitCIF TEXT(1)", kl::FailOnError);
        },
        QStringLiteral("receipts check structure"));
}

ReceiptsFixture::~ReceiptsFixture() {
    if (g_cnVX7310) g_cnVX7310->close();
    g_cnVX7310.reset();
    g_dbKL5500.reset();
    g_PathApp.clear();
    g_PathMdbVX7310.clear();
    g_Provenienza.clear();
    g_ModoEsecuzione.clear();
}

void ReceiptsFixture::build() {
    program.build(dossier);
    kl::setProgramFolder(program.folder());
    g_cFileINI.setNomeFile(program.iniPath());
    g_dbKL5500 = program.openLocal();
    g_NumPratica = kl::test::fixture::kNumPratica;
    g_CodDiret = kl::test::fixture::kCodDiret;
    g_AnnGest = kl::test::fixture::kAnnGest;
    g_PathMdbVX7310 = program.receiptsDatabasePath();
    g_Provenienza.clear();
    g_ModoEsecuzione.clear();
}

void ReceiptsFixture::receiptsSql(const QString& sql) { program.openReceipts()->execute(sql, kl::FailOnError); }

QString ReceiptsFixture::storedPath() const {
    return kl::IniFile(program.iniPath()).read("DATABASE ESTERNI", "MDB_VX7310", "<assente>");
}

}  // namespace receipts_test
