#include "receipts/FlatRateCifShares.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MergedCourses.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <memory>

namespace flat_rate_cif {

const QString kForfait =
    QStringLiteral("GiustifCorsi.ProgrGiustificativo = '000000' AND GiustifCorsi.AnnualitaCIF = '0000'");
const QString kCosto =
    QStringLiteral("GiustifCorsi.ProgrGiustificativo = '000000' AND GiustifCorsi.AnnualitaCIF <> '0000'");
const QString kQualsiasi = QStringLiteral("GiustifCorsi.ProgrGiustificativo = '000000'");

double conta(const std::shared_ptr<kl::Database>& db, const QString& tipo, const QString& attivita) {
    const auto rs = snapshotAperto(db, QStringLiteral("SELECT Count(*) FROM GiustifCorsi WHERE ") + tipo +
                                           QStringLiteral(" AND ") + attivita);
    const double n = rs->field(0).numberValue();
    rs->close();
    return n;
}

QString corsoOGruppo(qint32 id) {
    const QString n = QString::number(id);
    if (CorsoPrincipaleConAccorpati(id))
        return QStringLiteral("GiustifCorsi.IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE IdCorsoPrincipale = ") +
               n + QLatin1Char(')');
    return QStringLiteral("GiustifCorsi.IdAttivita = ") + n;
}

QString pratica(const QString& numPratica) {
    return QStringLiteral("GiustifCorsi.IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
           sqlTesto(numPratica) + QLatin1Char(')');
}

}  // namespace flat_rate_cif

QString LeggiForfaitCIFConvenzione() {
    const auto rs =
        snapshotAperto(g_dbVX7310,
                       QStringLiteral("SELECT ForfaitCIF FROM ConvenzioneSceltaCIFAnnualita WHERE NumPratica = ") +
                           sqlTesto(g_NumPratica));
    QString scelta;
    if (!rs->eof()) {
        const kl::Variant valore = rs->field(QStringLiteral("ForfaitCIF"));
        scelta = !valore.isNull() && kl::CStr(valore) == QLatin1String("S") ? QStringLiteral("F") : QStringLiteral("R");
    }
    rs->close();
    return scelta;
}

bool EsisteQuotaParteForfaitCorso(qint32 IdAttivita) {
    return flat_rate_cif::conta(g_cnVX7310, flat_rate_cif::kForfait, flat_rate_cif::corsoOGruppo(IdAttivita)) > 0;
}

bool EsisteQuotaParteForfaitPratica(const QString& NumPratica) {
    return flat_rate_cif::conta(g_cnVX7310, flat_rate_cif::kForfait, flat_rate_cif::pratica(NumPratica)) > 0;
}

bool EsisteQuotaParteCIFCorso(qint32 IdAttivita) {
    return flat_rate_cif::conta(g_cnVX7310, flat_rate_cif::kCosto, flat_rate_cif::corsoOGruppo(IdAttivita)) > 0;
}

bool EsisteQuotaParteCIFPratica(const QString& NumPratica) {
    return flat_rate_cif::conta(g_cnVX7310, flat_rate_cif::kCosto, flat_rate_cif::pratica(NumPratica)) > 0;
}

bool EsisteQuotaCIFPratica() {
    return flat_rate_cif::conta(g_dbVX7310, flat_rate_cif::kQualsiasi, flat_rate_cif::pratica(g_NumPratica)) > 0;
}

int ContaQuoteCIFSottovoce31() {
    return int(flat_rate_cif::conta(g_cnVX7310,
                                    flat_rate_cif::kQualsiasi + QStringLiteral(" AND CodSottoVoceSpesa = 31"),
                                    flat_rate_cif::pratica(g_NumPratica)));
}

bool AttivitaSenzaQuoteCIFMultiple(qint32 IdAttivita) {
    return flat_rate_cif::conta(g_cnVX7310, flat_rate_cif::kQualsiasi,
                                QStringLiteral("GiustifCorsi.IdAttivita = ") + QString::number(IdAttivita)) <= 1;
}
