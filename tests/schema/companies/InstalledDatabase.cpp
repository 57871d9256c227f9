#include "InstalledDatabase.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "schema/DatabaseCreator.h"
#include "support/ErrorNumber.h"

#include <QStringList>

namespace {

const QString kPassword = QStringLiteral("pw-companies");

QString typeName(const kl::Field& f) {
    switch (f.type()) {
    case 1: return QStringLiteral("YesNo");
    case 2: return QStringLiteral("Byte");
    case 3: return QStringLiteral("Integer");
    case 4: return QStringLiteral("Long");
    case 5: return QStringLiteral("Currency");
    case 6: return QStringLiteral("Single");
    case 7: return QStringLiteral("Double");
    case 8: return QStringLiteral("Date");
    case 10: return QStringLiteral("Text") + QString::number(f.size());
    case 12: return QStringLiteral("Memo");
    default: return QStringLiteral("?") + QString::number(f.type());
    }
}

}  // namespace

void InstalledDatabase::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    const QString path = dir_.filePath(QStringLiteral("KL5500.mdb"));
    kl::schema::createInstalledDatabase(path, kPassword);
    g_dbKL5500 = kl::Database::open(path, {.exclusive = true, .readOnly = false, .password = kPassword});
}

void InstalledDatabase::TearDown() {
    if (g_dbKL5500) g_dbKL5500->close();
    g_dbKL5500.reset();
}

kl::Database& InstalledDatabase::db() { return *g_dbKL5500; }

bool InstalledDatabase::hasTable(const QString& name) {
    kl::TableDefs tables = db().tableDefs();
    tables.refresh();
    for (const auto& t : tables) {
        if (t->name() == name) return true;
    }
    return false;
}

QString InstalledDatabase::describe(const QString& table) {
    kl::TableDefs tables = db().tableDefs();
    tables.refresh();
    auto def = tables[table];
    QStringList fields;
    for (const auto& f : def->fields()) {
        QString text = f->name() + QLatin1Char(':') + typeName(*f);
        if (f->required()) text += QLatin1Char('!');
        if ((f->type() == 10 || f->type() == 12) && f->allowZeroLength()) text += QLatin1Char('z');
        if (!f->defaultValue().isEmpty()) text += QStringLiteral("=") + f->defaultValue();
        fields << text;
    }
    QStringList indexes;
    for (const auto& i : def->indexes()) {
        QStringList keys;
        for (const auto& k : i->fields()) keys << k->name();
        indexes << i->name() + (i->primary() ? QStringLiteral("(primary)") : QString()) + QStringLiteral(": ") +
                       keys.join(QStringLiteral(", "));
    }
    return fields.join(QStringLiteral(", ")) + QStringLiteral(" | ") + indexes.join(QStringLiteral("; "));
}

int InstalledDatabase::execute(const QString& sql) {
    return kl::test::errorNumberOf([&] { db().execute(sql, kl::FailOnError); });
}

int InstalledDatabase::rowCount(const QString& source) {
    auto rs = db().openRecordset(QStringLiteral("SELECT Count(*) AS N FROM ") + source, kl::RecordsetType::Snapshot);
    return int(rs->field(QStringLiteral("N")).numberValue());
}
