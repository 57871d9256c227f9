#include "ClosingFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "receipts/ReceiptsLink.h"

void ClosingFixture::SetUp() {
    build();
    ChiudiConnessioneVX7310();
    ApriDbVX7310();
}

void ClosingFixture::TearDown() { ChiudiDbVX7310(); }

QString recordScarico(const QMap<int, QString>& fields) {
    const int last = fields.isEmpty() ? 1 : fields.lastKey();
    QStringList parts;
    for (int n = 1; n <= last; ++n) parts << QLatin1Char('#') + fields.value(n) + QLatin1Char('#');
    return parts.join(QLatin1Char(','));
}

void ClosingFixture::writeFile(const QString& name, const QStringList& lines) const {
    kl::textfile::writeLines(kl::inProgramFolder(name), lines);
}

QStringList ClosingFixture::receiptRows(const QString& select) { return rowsOf(*g_dbVX7310, select); }

kl::Variant ClosingFixture::receiptValue(const QString& select) {
    return g_dbVX7310->openRecordset(select, kl::RecordsetType::Snapshot)->field(0);
}
