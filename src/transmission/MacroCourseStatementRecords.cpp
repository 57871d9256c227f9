#include "transmission/MacroCourseStatementRecords.h"

#include "core/CoFinancingOnlyItems.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "transmission/AggregateGroups.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"
#include "transmission/WriterErrors.h"

namespace macro_course_statement_records_detail {

bool statoScritto(quint8 stato) { return stato == 40 || (stato == 60 && g_Autocertificato == QStringLiteral("S")); }

// The groups of the stage's rows whose `colonna` is each reported
// aggregate of `tipo`; `principale` gives field 7 from the aggregate's
// IdCorsoPrincipale and the group's IdProgetto.
void somme(quint8 stato, const QString& tipo, const QString& colonna,
           const std::function<QString(const kl::Variant&, const kl::Variant&)>& principale) {
    PerGruppoDegliAggregati(tipo, stato == 40 ? QStringLiteral("TempConsuntiviI") : QStringLiteral("TempRiconosciutiI"),
                            colonna, QStringLiteral("Sum(Totale_Spesa_Euro) AS SommaE, Sum(NumAllievi) AS SommaAll"),
                            [&](const kl::Recordset& aggregato, const kl::Recordset& gruppo) {
                                if (!SpesaSoloCofinanziamentoM(kl::CInt(gruppo.field(u"Cod_Gruppo_M")),
                                                               kl::CInt(gruppo.field(u"Cod_Spesa_M"))))
                                    return;
                                ScriviRecordR1({QStringLiteral("I"), g_GrupOpe, QString::number(g_Operatore), g_AnnGest,
                                                g_NumPratica, NumeroRecord(aggregato.field(u"IdAttivita")),
                                                principale(aggregato.field(u"IdCorsoPrincipale"),
                                                           gruppo.field(u"IdProgetto")),
                                                QString::number(stato), NumeroRecord(gruppo.field(u"Cod_Gruppo_M")),
                                                NumeroRecord(gruppo.field(u"Cod_Spesa_M")),
                                                ImportoRecord(gruppo.field(u"SommaE"), QStringLiteral("###0.00")),
                                                CampoInStringa(gruppo.field(u"SommaAll"), QStringLiteral("num")),
                                                g_NumInstall},
                                               false);
                            });
}

}  // namespace macro_course_statement_records_detail

using namespace macro_course_statement_records_detail;

bool ScriviRecordMacrocorsoIR1(quint8 Stato) {
    if (!statoScritto(Stato)) return true;
    return ScritturaConErroriPropri([Stato] {
        somme(Stato, QStringLiteral("M"), QStringLiteral("IdMacrocorso"),
              [Stato](const kl::Variant& delMacrocorso, const kl::Variant& delGruppo) {
                  return NumeroRecord(Stato == 40 ? delMacrocorso : delGruppo);
              });
    });
}

bool ScriviRecordPianoIR1(quint8 Stato) {
    if (!statoScritto(Stato)) return true;
    return ScritturaConErroriPropri([Stato] {
        somme(Stato, QStringLiteral("P"), QStringLiteral("IdProgetto"),
              [](const kl::Variant&, const kl::Variant& delGruppo) { return NumeroRecord(delGruppo); });
    });
}
