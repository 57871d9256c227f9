#include "rendiconto/auditor/MunicipalityName.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/ValueConversions.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

QString DenominazioneComune(const QString& codiceComune) {
    // The code is bound, so that no character of it can change the query.
    const auto rs = databaseAperto(g_dbKL5500)
                        .openRecordset(QStringLiteral("PARAMETERS [pCodice] Text(255); SELECT Denominazione, Prov "
                                                      "FROM Comuni WHERE CodComune = [pCodice]"),
                                       kl::RecordsetType::Snapshot, 0, {{QStringLiteral("pCodice"), codiceComune}});
    return ValoreInStringa(rs->field(QStringLiteral("Denominazione"))) + QStringLiteral(" (") +
           ValoreInStringa(rs->field(QStringLiteral("Prov"))) + QStringLiteral(")");
}
