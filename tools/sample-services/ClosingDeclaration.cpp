#include "ClosingDeclaration.h"

#include "SampleRecordLines.h"

#include "maintenance/closing/ClosingDownloadSteps.h"
#include "maintenance/closing/LocalLoaders.h"
#include "maintenance/closing/ReceiptFileLayouts.h"
#include "platform/db/Database.h"
#include "support/fixtures/ProgramFolderBuilder.h"

namespace sample_services {

using kl::test::ContainerFile;

DatiTrasmessi chiusuraTrasmessa(const QString& folder) {
    namespace c = chiusura::tracciato;
    namespace r = ricevute::tracciato;
    const kl::test::ProgramFolderBuilder programma(folder);
    const auto locale = programma.openLocal();
    const QString chiusura = QStringLiteral(" WHERE Quadrimestre = 99 AND IdAttivita IN ") + kCorsiPratica;
    QList<ContainerFile> file{// The receipts office's row of the same activity, year and period.
                              {"PROVVI_ATTIVITA.txt",
                               lineeTracciato(*locale, c::kAttivita,
                                              QStringLiteral(
                                                  "Spese_Sostenute AS s INNER JOIN Spese_Sostenute_SEDEGIUST AS g ON "
                                                  "(s.IdAttivita = g.IdAttivita AND s.AnnoSolare = g.AnnoSolare AND "
                                                  "s.Quadrimestre = g.Quadrimestre) WHERE s.Quadrimestre = 99 AND "
                                                  "s.IdAttivita IN ") +
                                                  kCorsiPratica + QStringLiteral(" ORDER BY s.IdAttivita"),
                                              {{QStringLiteral("IdAttivita"), QStringLiteral("s.IdAttivita")},
                                               {QStringLiteral("AnnoSolare"), QStringLiteral("s.AnnoSolare")}})},
                              {"PROVVI_SPESA.txt",
                               lineeTracciato(*locale, c::kSpesa,
                                              QStringLiteral("Val_Att_e_Ore") + chiusura +
                                                  QStringLiteral(" ORDER BY IdAttivita, Cod_Gruppo, Cod_Spesa"))},
                              {"PROVVI_AZIENDA.txt",
                               lineeTracciato(*locale, c::kAzienda,
                                              QStringLiteral("AziendeCorsiDichiarazioni") + chiusura +
                                                  QStringLiteral(" ORDER BY IdAttivita, AzCodice, AzCompSubCodice"))}};
    file << fileRicevute(*programma.openReceipts(),
                         {"PROVVI_GIUSTIFICATIVI.txt", "PROVVI_QUOTE_PARTE.txt", "PROVVI_QUOTE_PARTE_CIF.txt"},
                         r::kGiustificativi, r::kQuoteParte, r::kQuoteCif);
    return {recordControllo(file, kControlloChiusura), file};
}

}  // namespace sample_services
