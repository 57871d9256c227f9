#include "core/ActivityFieldReads.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <optional>

namespace {

// The field of the activity's row of Corsi, or nothing without such a row.
std::optional<kl::Variant> campoAttivita(const QString& campo, qint32 idAttivita) {
    const auto rs =
        databaseAperto(g_dbKL5500)
            .openRecordset(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM Corsi WHERE IdAttivita = ") +
                               QString::number(idAttivita),
                           kl::RecordsetType::Snapshot);
    std::optional<kl::Variant> valore;
    if (!rs->eof()) valore = rs->field(campo);
    rs->close();
    return valore;
}

}  // namespace

qint32 LeggiDurataAnnOre(qint32 idAttivita) {
    const std::optional<kl::Variant> durata = campoAttivita(QStringLiteral("DurataAnnOre"), idAttivita);
    if (!durata || durata->isNull()) return 0;
    return kl::CLng(*durata);
}

qint16 LeggiCodPercorso(qint32 idAttivita) {
    const std::optional<kl::Variant> codice = campoAttivita(QStringLiteral("CodPercorso"), idAttivita);
    return kl::CInt(kl::Variant(CampoInNumero(codice.value_or(kl::Variant::null()))));
}
