#include "transmission/EnrolmentRecords.h"

#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/db/Recordset.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

#include <functional>

namespace enrolment_records_detail {

void perIscrizione(const QString& condizioneCorsi, const std::function<QStringList(const kl::Recordset&)>& campi) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT * FROM AllieviIscrizioni WHERE IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE ") +
        condizionePraticaOperatore() + condizioneCorsi + QStringLiteral(") ORDER BY IdAttivita, CodFiscale"));
    for (; !rs->eof(); rs->moveNext()) ScriviRecordR1(campi(*rs), false);
    rs->close();
}

QStringList inizio(const QString& lettera, const kl::Recordset& rs) {
    return {lettera,
            g_GrupOpe,
            QString::number(g_Operatore),
            g_AnnGest,
            g_NumPratica,
            NumeroRecord(rs.field(u"IdAttivita")),
            CampoRecordInTesto(rs.field(u"CodFiscale"))};
}

}  // namespace enrolment_records_detail

using namespace enrolment_records_detail;

void ScriviRecordIscrizioniR1(quint8 Stato) {
    perIscrizione(QStringLiteral(" AND FineCorso = False"), [Stato](const kl::Recordset& rs) {
        return inizio(QStringLiteral("E"), rs)
               << FlagRecord(rs.field(u"Ritirato")) << CampoRecordInTesto(rs.field(u"EsitoFinale"))
               << CampoRecordInTesto(rs.field(u"Ammesso")) << FlagRecord(rs.field(u"Uditore"))
               << CampoRecordInTesto(rs.field(u"AzIpAddress")) << CampoRecordInTesto(rs.field(u"AzCodice"))
               << CampoRecordInTesto(rs.field(u"AzCompSubCodice")) << QString::number(Stato) << g_NumInstall;
    });
}

void ScriviRecordOrePresenzaR1(quint8 Stato) {
    perIscrizione(QString(), [Stato](const kl::Recordset& rs) {
        return inizio(QStringLiteral("U"), rs)
               << CampoRecordInTesto(rs.field(u"PhaisingOut")) << NumeroRecord(rs.field(u"OrePresenza"))
               << ImportoRecord(rs.field(u"CostoOrarioEuro"), QStringLiteral("###0.00")) << QString::number(Stato)
               << g_NumInstall;
    });
}
