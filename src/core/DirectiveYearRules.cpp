#include "core/DirectiveYearRules.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

#include <QSet>

namespace {

// The directive-year pairs of 2007 to 2009 that follow the current rules.
const QSet<QString>& coppieSezioneVAOre() {
    static const QSet<QString> coppie = [] {
        const QList<QPair<QString, QList<int>>> perAnno{
            {"2007", {5, 13, 68, 69}},
            {"2008", {2, 5, 13, 34, 38, 40, 41, 42, 44, 45, 48, 49, 54, 55, 57, 60, 62, 68, 69, 73, 74, 75}},
            {"2009", {10, 13, 14, 19, 24, 29, 32, 34, 38, 40, 41, 42, 43, 44, 45, 48,
                      49, 50, 52, 53, 54, 55, 58, 60, 62, 68, 69, 70, 72, 73, 74, 75}},
        };
        QSet<QString> chiavi;
        for (const auto& [anno, direttive] : perAnno) {
            for (const int codice : direttive) chiavi.insert(ChiaveDirettivaAnno(quint8(codice), anno));
        }
        return chiavi;
    }();
    return coppie;
}

bool direttivaConAnnualitaFisse(int codDiret) {
    return codDiret == 1 || codDiret == 33 || codDiret == 60 || codDiret == 62;
}

}  // namespace

QString ChiaveDirettivaAnno(quint8 CodDiret, const QString& AnnGest) {
    return QString::number(CodDiret) + QLatin1Char('-') + AnnGest;
}

bool DirettivaConSezioneVAOre() {
    if (kl::CDbl(kl::Variant(g_AnnGest)) >= 2010) return true;
    return coppieSezioneVAOre().contains(ChiaveDirettivaAnno(g_CodDiret, g_AnnGest));
}

bool PeriodoSuccessivoAmmesso(const QString& /*NumPratica*/, int Quadrimestre, int AnnoSolare, int AnnGest,
                              int CodDiret) {
    if (Quadrimestre == 99) return AnnoSolare >= AnnGest;
    if (!direttivaConAnnualitaFisse(CodDiret)) return true;
    if (Quadrimestre == 1 || Quadrimestre == 2) return AnnoSolare == AnnGest;
    if (Quadrimestre == 3) return AnnoSolare == AnnGest - 1;
    return false;
}

bool AttivitaAzioneEsclusa(qint32 IdAttivita) {
    return contaRighe(QStringLiteral("SELECT idAttivita FROM Corsi WHERE idAttivita = ") + QString::number(IdAttivita) +
                      QStringLiteral(" AND CodDiret = 60 AND CodiceAzione IN (10, 21, 22, 30)")) > 0;
}

bool ElencoAttivitaTipo(const QString& NumPratica) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT idAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(NumPratica) +
                       QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto);
    bool tutteEscluse = true;
    for (; tutteEscluse && !rs->eof(); rs->moveNext()) tutteEscluse = AttivitaAzioneEsclusa(kl::CLng(rs->field(0)));
    rs->close();
    return tutteEscluse;
}

bool AttivitaAzioneDiSistema(qint32 IdAttivita) {
    return contaRighe(QStringLiteral("SELECT idAttivita FROM Corsi WHERE idAttivita = ") + QString::number(IdAttivita) +
                      QStringLiteral(" AND DenCorso = 'Azione di Sistema'")) > 0;
}

QString DescrizioneTipoPratica(const kl::Variant& codice) {
    const bool regionale = codice.isString() && codice.stringValue() == QLatin1String("RV");
    return regionale ? QStringLiteral("regionale") : QStringLiteral("provinciale");
}
