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
using kl::test::ScriptedReply;
namespace fixture = kl::test::fixture;
namespace r = r140::tracciato;

// The records of one of the final report's files.
QList<QByteArray> righeDi(const QList<ContainerFile>& file, const QByteArray& nome) {
    for (const ContainerFile& f : file)
        if (f.name == nome) return f.records;
    return {};
}

// The receipts of the sample's operator that carry a quote share of the
// dossier's activities (the flat-rate CIF receipt apart: its shares travel
// by its number alone), as a condition on ProgrGiustificativo.
QString ricevuteDellaPratica() {
    return QStringLiteral(
               " GrupOpe = '%1' AND Operatore = %2 AND ProgrGiustificativo <> '%3' AND "
               "ProgrGiustificativo IN (SELECT ProgrGiustificativo FROM GiustifCorsi WHERE IDAttivita IN ")
               .arg(fixture::kGrupOpe)
               .arg(fixture::kOperatore)
               .arg(fixture::kGiustifCif) +
           kCorsiPratica + QLatin1Char(')');
}

}  // namespace

ConsuntivoTrasmesso consuntivoTrasmesso(const QString& folder) {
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
    const auto ricevute = programma.openReceipts();
    // A receipt travels under its own number, which the reload keeps as
    // the transmitted one.
    file << ContainerFile{"R140_GIUSTIF.txt",
                          lineeTracciato(*ricevute, r::kGiustificativi,
                                         QStringLiteral("ElencoGiustif WHERE") + ricevuteDellaPratica() +
                                             QStringLiteral(" ORDER BY ProgrGiustificativo"),
                                         {{QStringLiteral("ProgrGiustificativo_UT"),
                                           QStringLiteral("ProgrGiustificativo")}})}
         << ContainerFile{"R140_QQPP.txt",
                          lineeTracciato(*ricevute, r::kQuoteParte,
                                         QStringLiteral("GiustifCorsi WHERE IDAttivita IN ") + kCorsiPratica +
                                             QStringLiteral(" ORDER BY ProgrGiustificativo, IDAttivita, "
                                                            "CodVoceSpesa, CodSottoVoceSpesa"))}
         << ContainerFile{"R140_CIF.txt",
                          lineeTracciato(*ricevute, r::kQuoteCif,
                                         QStringLiteral("GiustifSede WHERE") + ricevuteDellaPratica() +
                                             QStringLiteral(" ORDER BY ProgrGiustificativo, CodVoceSpesa, "
                                                            "CodSottoVoceSpesa"))};
    ConsuntivoTrasmesso consuntivo;
    consuntivo.file = file;
    QList<QByteArray> conteggi;
    for (const char16_t* nome : r::kControllo) {
        const QByteArray chiamato = QString::fromUtf16(nome).toLatin1();
        conteggi << chiamato << QByteArray::number(righeDi(file, chiamato + ".txt").size());
    }
    consuntivo.controllo = ScriptedReply::record(conteggi).body;
    return consuntivo;
}

ScriptedReply rispostaConsuntivo(const ConsuntivoTrasmesso& consuntivo, const kl::test::ReceivedRequest& richiesta) {
    if (richiesta.value("operazione") == QLatin1String("controllo"))
        return ScriptedReply::text(
            "1#" + kl::test::replyContainer({ContainerFile{"PROVVI_CONTROLLO.txt", {consuntivo.controllo}}}));
    return ScriptedReply::text("1#" + kl::test::replyContainer(consuntivo.file));
}

}  // namespace sample_services
