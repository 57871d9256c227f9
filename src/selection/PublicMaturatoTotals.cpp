#include "selection/PublicMaturatoTotals.h"

#include "calc/PeriodMaturato.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/DossierKey.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "selection/DeclarationPresence.h"

namespace public_maturato {

struct AttivitaDaSommare {
    qint32 id = 0;
    QString tipo;
    kl::Variant progrAccorp;
};

QList<AttivitaDaSommare> attivitaDaSommare(TotaleMaturato totale, bool l2) {
    QString filtro = condizionePraticaCorrente();
    if (l2) {
        if (totale == TotaleMaturato::Periodo) filtro = QStringLiteral("NumPratica = ") + sqlTesto(g_NumPratica);
        filtro += QStringLiteral(" AND TipoAttivita <> 'P'");
    }
    const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita, TipoAttivita, ProgrAccorp FROM Corsi WHERE ") +
                                   filtro + QStringLiteral(" ORDER BY IdAttivita"));
    QList<AttivitaDaSommare> elenco;
    for (; !rs->eof(); rs->moveNext())
        elenco.append({kl::CLng(rs->field(QStringLiteral("IdAttivita"))),
                       CampoInStringa(rs->field(QStringLiteral("TipoAttivita")), QStringLiteral("str")),
                       rs->field(QStringLiteral("ProgrAccorp"))});
    rs->close();
    return elenco;
}

bool contata(const AttivitaDaSommare& a, bool l2) {
    if (!EsisteDichiarazionePeriodo(a.id)) return false;
    if (a.tipo == QLatin1String("I")) return true;
    // A Null merge number is not 0: it is taken as a merged course.
    if (!a.progrAccorp.isNull() && kl::CDbl(a.progrAccorp) == 0) return Accorpati_Gestiti(a.id);
    if (g_StrutturaProgetto == QLatin1String("S")) return true;
    if (g_StrutturaProgetto == QLatin1String("N")) return l2;
    strutturaDirettivaNonGestita();
}

std::optional<TestiMaturato> totaleConMessaggio(TotaleMaturato totale, const QString& intestazione,
                                                const std::function<void()>& passo) {
    try {
        return TestiMaturatoPubblico(SommaMaturatoPubblico(totale, passo));
    } catch (const kl::AppError& e) {
        kl::logError(e, intestazione);
        kl::MsgBox(intestazione + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il V.M.T."));
        return std::nullopt;
    }
}

}  // namespace public_maturato

double SommaMaturatoPubblico(TotaleMaturato totale, const std::function<void()>& passo) {
    const bool l2 = DirettivaL2OperazioniP();
    const int anno = kl::CInt(kl::Variant(g_AnnoSolare));
    double somma = 0;
    for (const auto& a : public_maturato::attivitaDaSommare(totale, l2)) {
        if (public_maturato::contata(a, l2))
            somma += totale == TotaleMaturato::Periodo ? CalcolaMaturatoPeriodo(a.id, anno, g_QuadrimestreNum, a.tipo)
                                                       : CalcolaMaturatoPeriodo2(a.id, anno, g_QuadrimestreNum, a.tipo);
        if (passo) passo();
    }
    return somma;
}

TestiMaturato TestiMaturatoPubblico(double totaleEuro) {
    TestiMaturato testi;
    testi.euro = kl::Format(kl::Variant(totaleEuro), QStringLiteral("###,###,##0.00"));
    const double lire = kl::roundHalfEven(kl::CDbl(kl::Variant(testi.euro)) * kLirePerEuro);
    testi.lire = kl::Format(kl::Variant(lire), QStringLiteral("###,###,###,##0"));
    return testi;
}

std::optional<TestiMaturato> TotaleMaturatoQ(const std::function<void()>& passo) {
    return public_maturato::totaleConMessaggio(TotaleMaturato::Periodo,
                                               QStringLiteral("Maturato pubblico (TotaleMaturatoQ)"), passo);
}

std::optional<TestiMaturato> TotaleMaturatoA(const std::function<void()>& passo) {
    return public_maturato::totaleConMessaggio(TotaleMaturato::Anno,
                                               QStringLiteral("Maturato pubblico(TotaleMaturatoA)"), passo);
}
