#include "maintenance/closing/ClosingQueries.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

double NumeroDellaSomma(const kl::Variant& v) { return v.isNull() || v.isEmpty() ? 0.0 : kl::CDbl(v); }

double SommaRicevute(const QString& sql) {
    auto rs = snapshotAperto(g_dbVX7310, sql);
    return NumeroDellaSomma(rs->eof() ? kl::Variant::null() : rs->field(0));
}

QString ChiaveNumero(double numero) {
    const auto bits = UnitaChiaveNumero(numero);
    return QString(reinterpret_cast<const QChar*>(bits.data()), qsizetype(bits.size()));
}
