#include "core/PeriodRegisters.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace {

constexpr int kPeriodoChiusura = 99;
const QString kChiusuraRegistri = QStringLiteral("C");

bool esistono(const QString& sql) { return contaRighe(sql) > 0; }

bool trasmesso(const QString& NumPratica, const QString& AnnoSolare, const QString& Quadrimestre) {
    return esistono(QStringLiteral("SELECT NumPratica FROM Trasmessi WHERE NumPratica = ") + sqlTesto(NumPratica) +
                    QStringLiteral(" AND AnnoSolare = ") + sqlTesto(AnnoSolare) +
                    QStringLiteral(" AND Quadrimestre = ") + sqlTesto(Quadrimestre));
}

// The working-context dossier's activities of the reported types that have
// no closing declaration.
bool mancanoSpeseChiusura() {
    return esistono(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                    QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto +
                    QStringLiteral(" AND IdAttivita NOT IN (SELECT IdAttivita FROM Spese_Sostenute WHERE "
                                   "Quadrimestre = ") +
                    QString::number(kPeriodoChiusura) + QStringLiteral(")"));
}

}  // namespace

QString LeggiDataStampa() {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT DataStampa FROM Stampati WHERE AnnoSolare = ") + sqlTesto(g_AnnoSolare) +
                       QStringLiteral(" AND Quadrimestre = ") + sqlTesto(g_Quadrimestre) +
                       QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica));
    QString data;
    if (!rs->eof()) {
        const kl::Variant valore = rs->field(QStringLiteral("DataStampa"));
        if (!CampoInStringa(valore, QStringLiteral("str")).isEmpty()) data = kl::CStr(valore);
    }
    rs->close();
    return data;
}

bool PeriodoStampato(const QString& NumPratica, int AnnoSolare, int Quadrimestre) {
    // Printed closing declarations are registered under "C": asked as 99,
    // the period is looked up under that text.
    const QString periodo = Quadrimestre == kPeriodoChiusura ? kChiusuraRegistri : QString::number(Quadrimestre);
    return esistono(QStringLiteral("SELECT NumPratica FROM Stampati WHERE NumPratica = ") + sqlTesto(NumPratica) +
                    QStringLiteral(" AND AnnoSolare = ") + sqlTesto(QString::number(AnnoSolare)) +
                    QStringLiteral(" AND Quadrimestre = ") + sqlTesto(periodo));
}

bool PeriodoPraticaTrasmesso(const QString& NumPratica, int AnnoSolare, const QString& Quadrimestre) {
    return trasmesso(NumPratica, QString::number(AnnoSolare), Quadrimestre);
}

bool EsisteTrasmissionePeriodo(const QString& /*nonUsato*/, const QString& Quadrimestre, const QString& AnnoSolare) {
    return trasmesso(g_NumPratica, AnnoSolare, Quadrimestre);
}

bool EsistePeriodoValAtt(const QString& NumPratica, int AnnoSolare, int Quadrimestre) {
    return esistono(QStringLiteral("SELECT Val_Att_e_Ore.IdAttivita FROM Val_Att_e_Ore INNER JOIN Corsi ON "
                                   "Val_Att_e_Ore.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
                    sqlTesto(NumPratica) + QStringLiteral(" AND Val_Att_e_Ore.AnnoSolare = ") +
                    QString::number(AnnoSolare) + QStringLiteral(" AND Val_Att_e_Ore.Quadrimestre = ") +
                    QString::number(Quadrimestre));
}

bool EsisteQuadrimestre99(const QString& NumPratica) {
    return esistono(QStringLiteral("SELECT Spese_Sostenute.IdAttivita FROM Spese_Sostenute INNER JOIN Corsi ON "
                                   "Spese_Sostenute.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
                    sqlTesto(NumPratica) + QStringLiteral(" AND Spese_Sostenute.Quadrimestre = ") +
                    QString::number(kPeriodoChiusura));
}

bool SpeseChiusuraComplete() { return !mancanoSpeseChiusura(); }

bool VerificaSpeseChiusuraTrasmesse() {
    if (mancanoSpeseChiusura()) return false;
    return esistono(QStringLiteral("SELECT NumPratica FROM Trasmessi WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                    QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                    QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica) + QStringLiteral(" AND AnnGest = ") +
                    sqlTesto(g_AnnGest) + QStringLiteral(" AND Quadrimestre = ") + sqlTesto(kChiusuraRegistri));
}
