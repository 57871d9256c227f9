#include "core/LocalReads.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

std::unique_ptr<kl::Recordset> snapshotLocale(const QString& sql) { return snapshotAperto(g_dbKL5500, sql); }

kl::Variant primoValore(const QString& sql, const QString& campo) {
    const auto rs = snapshotLocale(sql);
    kl::Variant valore = rs->field(campo);
    rs->close();
    return valore;
}

kl::Variant primoValoreONull(const QString& sql) {
    const auto rs = snapshotLocale(sql);
    return rs->eof() ? kl::Variant::null() : rs->field(0);
}

int contaRighe(const QString& sql) {
    const auto rs = snapshotLocale(sql);
    const int righe = rs->recordCount();
    rs->close();
    return righe;
}

bool valoreS(const kl::Variant& valore) { return valore.isString() && valore.stringValue() == QLatin1String("S"); }

bool valoreVero(const kl::Variant& valore) { return !valore.isNull() && kl::CBool(valore); }
