#include "transmission/MacroCourseStatementRecords.h"

#include "core/CoFinancingOnlyItems.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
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
    const QString tabella = stato == 40 ? QStringLiteral("TempConsuntiviI") : QStringLiteral("TempRiconosciutiI");
    const auto aggregati =
        snapshotLocale(QStringLiteral("SELECT IdAttivita, IdCorsoPrincipale FROM Corsi WHERE NumPratica = ") +
                       sqlTesto(g_NumPratica) + QStringLiteral(" AND Rendicontato = 'S' AND TipoAttivita = ") +
                       sqlTesto(tipo) + QStringLiteral(" ORDER BY IdAttivita"));
    for (; !aggregati->eof(); aggregati->moveNext()) {
        const QString id = QString::number(kl::CLng(aggregati->field(u"IdAttivita")));
        const auto gruppi = snapshotLocale(
            QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, IdProgetto, Sum(Totale_Spesa_Euro) AS SommaE, "
                           "Sum(NumAllievi) AS SommaAll FROM ") +
            tabella + QStringLiteral(" WHERE ") + colonna + QStringLiteral(" = ") + id +
            QStringLiteral(" GROUP BY Cod_Gruppo_M, Cod_Spesa_M, IdProgetto ORDER BY Cod_Gruppo_M, Cod_Spesa_M, "
                           "IdProgetto"));
        for (; !gruppi->eof(); gruppi->moveNext()) {
            if (!SpesaSoloCofinanziamentoM(kl::CInt(gruppi->field(u"Cod_Gruppo_M")),
                                           kl::CInt(gruppi->field(u"Cod_Spesa_M"))))
                continue;
            ScriviRecordR1({QStringLiteral("I"), g_GrupOpe, QString::number(g_Operatore), g_AnnGest, g_NumPratica, id,
                            principale(aggregati->field(u"IdCorsoPrincipale"), gruppi->field(u"IdProgetto")),
                            QString::number(stato), NumeroRecord(gruppi->field(u"Cod_Gruppo_M")),
                            NumeroRecord(gruppi->field(u"Cod_Spesa_M")),
                            ImportoRecord(gruppi->field(u"SommaE"), QStringLiteral("###0.00")),
                            CampoInStringa(gruppi->field(u"SommaAll"), QStringLiteral("num")), g_NumInstall},
                           false);
        }
        gruppi->close();
    }
    aggregati->close();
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
