#include "maintenance/closing/ClosingQueries.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

double SommaRicevute(const QString& sql) {
    auto rs = snapshotAperto(g_dbVX7310, sql);
    const kl::Variant v = rs->eof() ? kl::Variant::null() : rs->field(0);
    return v.isNull() || v.isEmpty() ? 0.0 : kl::CDbl(v);
}

QString LetteraleData(const QDate& data) {
    if (!data.isValid()) return QStringLiteral("Null");
    return QLatin1Char('#') + data.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('#');
}
