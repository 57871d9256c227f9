#include "UpgradeFixture.h"

#include "support/fixtures/DatabaseListing.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "support/fixtures/FixtureDossier.h"

UpgradeFixture::UpgradeFixture() : program(folder.path()) {
    // The installed database as it is, built once per test program.
    program.afterCreation([](kl::Database&) {}, QStringLiteral("installed database"));
    program.build(kl::test::FixtureDossier());
    kl::setProgramFolder(program.folder());
    g_dbKL5500 = program.openLocal();
}

UpgradeFixture::~UpgradeFixture() {
    g_dbKL5500.reset();
    g_PathApp.clear();
    g_MostraNotaAggiornamento = false;
    kl::setRawCommandLine(QString());
}

kl::Database& UpgradeFixture::db() { return *g_dbKL5500; }

void UpgradeFixture::sql(const QString& statement) { db().execute(statement, kl::FailOnError); }

kl::Variant UpgradeFixture::value(const QString& select) {
    return db().openRecordset(select, kl::RecordsetType::Snapshot)->field(0);
}

QStringList UpgradeFixture::rows(const QString& select) { return kl::test::rowLines(db(), select); }

QStringList UpgradeFixture::columns(const QString& source) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM ") + source, kl::RecordsetType::Snapshot);
    QStringList names;
    for (int i = 0; i < rs->fieldCount(); ++i) names << rs->fieldName(i);
    return names;
}

QStringList UpgradeFixture::fieldLines(const QString& table) {
    QStringList lines;
    for (const auto& f : db().tableDefs()[table]->fields()) {
        lines << QStringLiteral("%1 type %2 size %3 req %4 zl %5 def [%6]")
                     .arg(f->name())
                     .arg(f->type())
                     .arg(f->size())
                     .arg(f->required() ? 1 : 0)
                     .arg(f->allowZeroLength() ? 1 : 0)
                     .arg(f->defaultValue());
    }
    return lines;
}

QString UpgradeFixture::picture() { return kl::test::databasePicture(db()); }
