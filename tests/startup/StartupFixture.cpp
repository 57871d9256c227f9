#include "StartupFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <QFile>

StartupFixture::StartupFixture() { program.upgradedStructure(); }

kl::Variant StartupFixture::value(const QString& select) {
    const auto rs = g_dbKL5500->openRecordset(select, kl::RecordsetType::Snapshot);
    return rs->field(0);
}

int StartupFixture::number(const QString& select) { return kl::CLng(value(select)); }

QStringList StartupFixture::rows(const QString& select) { return rowsOf(*g_dbKL5500, select); }

QStringList StartupFixture::rowsOf(kl::Database& db, const QString& select) {
    QStringList result;
    const auto rs = db.openRecordset(select, kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList columns;
        for (int i = 0; i < rs->fieldCount(); ++i) {
            const kl::Variant v = rs->field(i);
            columns << (v.isNull() ? QStringLiteral("<null>") : kl::CStr(v));
        }
        result << columns.join(QLatin1Char('|'));
    }
    return result;
}

QString StartupFixture::programFile(const QString& name) const {
    return kl::textfile::readAll(kl::inProgramFolder(name));
}

bool StartupFixture::programFileExists(const QString& name) const { return QFile::exists(kl::inProgramFolder(name)); }
