#include "TransmittedConsuntivo.h"

#include "SampleRecordLines.h"
#include "SampleServices.h"

#include "maintenance/redownload/R140FileLayouts.h"
#include "platform/db/Database.h"
#include "rendiconto/FinalReportFileLayouts.h"
#include "support/ServiceStandIn.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

namespace sample_services {

namespace {

using kl::test::ContainerFile;
namespace fixture = kl::test::fixture;
namespace r = r140::tracciato;

}  // namespace

DatiTrasmessi consuntivoTrasmesso(const QString& folder) {
    const kl::test::ProgramFolderBuilder programma(folder);
    const auto locale = programma.openLocal();
    const QString corsi = QStringLiteral(" WHERE IdAttivita IN ") + kCorsiPratica;
    const QList<ContainerFile> rendiconto = finalReportFiles(folder);
    namespace t = rendiconto::tracciato;
    QList<ContainerFile>
        file{// The telephones travel with their prefixes, the administration's
             // coinciding with the seat as "S".
             {"R140_SEDE_RENDICONTO.txt",
              lineeTracciato(*locale, r::kSedeRendiconto, QStringLiteral("Rendiconti WHERE NumPratica = '%1'"),
                             {{QStringLiteral("AmmCoincide"), QStringLiteral("IIf(AmmCoincide, 'S', 'N')")}})},
             {"R140_CORSI.txt",
              lineeTracciato(*locale, r::kCorsi, QStringLiteral("Corsi WHERE NumPratica = '%1' ORDER BY IdAttivita"))},
             {"R140_CONSUNTIVI.txt",
              lineeTracciato(*locale, r::kConsuntivi,
                             QStringLiteral("Consuntivi") + corsi +
                                 QStringLiteral(" ORDER BY IdAttivita, Cod_Gruppo_M, Cod_Spesa_M"))},
             // The trainees, enrolments and teachers travel as the final
             // report's data do.
             {"R140_ALLIEVI.txt", righeDi(rendiconto, "RenAnag.tx1")},
             {"R140_FREQUENZE.txt", righeDi(rendiconto, "RenIscri.tx1")},
             {"R140_FREQ_AZI.txt",
              lineeTracciato(*locale, t::kIscrizioniAziende,
                             QStringLiteral("AllieviIscrizioni") + corsi +
                                 QStringLiteral(" AND AzCodice IS NOT NULL ORDER BY IdAttivita, CodFiscale"))},
             {"R140_DOCENTI.txt", righeDi(rendiconto, "RenDOCENTI.tx1")},
             {"R140_DOCENZE.txt", righeDi(rendiconto, "RenDOCENZE.tx1")},
             {"R140_ATT_AZI.txt",
              lineeTracciato(*locale, t::kAziendeConsuntivo,
                             QStringLiteral("AziendeCorsi") + corsi +
                                 QStringLiteral(" AND StatoAvanzamento = 40 ORDER BY IdAttivita, AzCodice"))},
             {"R140_SPESE_ATT.txt",
              lineeTracciato(*locale, r::kSpeseAttivita,
                             QStringLiteral("ConsuntiviAttivita") + corsi +
                                 QStringLiteral(" ORDER BY IdAttivita, Cod_Gruppo_M, Cod_Spesa_M"))},
             {"R140_SPESE_AZI.txt",
              lineeTracciato(*locale, r::kSpeseAziende,
                             QStringLiteral("ConsuntiviAzienda") + corsi +
                                 QStringLiteral(" ORDER BY IdAttivita, AzCodice, Cod_Gruppo_M, Cod_Spesa_M"))}};
    file << fileRicevute(*programma.openReceipts(), {"R140_GIUSTIF.txt", "R140_QQPP.txt", "R140_CIF.txt"},
                         r::kGiustificativi, r::kQuoteParte, r::kQuoteCif);
    return {recordControllo(file, r::kControllo), file};
}

}  // namespace sample_services
