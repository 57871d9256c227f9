#include "calc/BoundReads.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"

namespace calc_bound_reads {

kl::Parameters numeriLong(std::initializer_list<std::pair<const char*, qint64>> valori) {
    kl::Parameters parametri;
    parametri.reserve(qsizetype(valori.size()));
    for (const auto& [nome, valore] : valori)
        parametri.append({QString::fromLatin1(nome), kl::Variant::fromLong(qint32(valore))});
    return parametri;
}

std::unique_ptr<kl::Recordset> snapshotLegato(const QString& sql, const kl::Parameters& valori) {
    return databaseAperto(g_dbKL5500).openRecordset(sql, kl::RecordsetType::Snapshot, 0, valori);
}

std::unique_ptr<kl::Recordset> snapshotDellaPratica(const QString& sql, const QString& numPratica) {
    return snapshotLegato(QStringLiteral("PARAMETERS [pNumPratica] Text(255); ") + sql,
                          {{QStringLiteral("pNumPratica"), kl::Variant(numPratica)}});
}

}  // namespace calc_bound_reads
