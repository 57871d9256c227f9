#include "calc/BudgetTotals.h"

#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbFormat.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"

#include <optional>

namespace budget_totals_detail {

// The approved total (TotEuro, groups counting in the calculation) of the
// activities chosen by `condizione` on Corsi (alias C); 0 for an empty sum.
double totaleApprovato(const QString& condizione) {
    return CampoInNumero(
        primoValore(QStringLiteral("SELECT Sum(A.TotEuro) AS Totale FROM (Corsi_Spese_Approvate AS A INNER JOIN "
                                   "Corsi AS C ON A.IdAttivita = C.IdAttivita) INNER JOIN Centri_di_Costo AS CC ON "
                                   "A.Cod_Gruppo = CC.Cod_Gruppo WHERE CC.Concorre_Calcolo = 'S' AND ") +
                        condizione,
                    QStringLiteral("Totale")));
}

}  // namespace budget_totals_detail

using budget_totals_detail::totaleApprovato;

namespace {

// The sum CalcolaTotale and CalcolaTotaleLire show: Null when nothing is
// summed, std::nullopt after the error message.
std::optional<kl::Variant> sommaConsuntivoLire() {
    QString accorpati;
    if (g_StrutturaProgetto == QLatin1String("S"))
        accorpati = QStringLiteral("C.ProgrAccorp > 0");
    else if (g_StrutturaProgetto == QLatin1String("N"))
        accorpati = QStringLiteral("C.ProgrAccorp = 0");
    else
        strutturaDirettivaNonGestita();
    try {
        return primoValore(QStringLiteral(
                               "SELECT Sum(K.Totale_Spesa) AS Totale FROM Consuntivi AS K INNER JOIN Corsi AS C ON "
                               "K.IdAttivita = C.IdAttivita WHERE ") +
                               accorpati + QStringLiteral(" AND C.Rendicontato = 'S' AND C.GrupOpe = ") +
                               sqlTesto(g_GrupOpe) + QStringLiteral(" AND C.Operatore = ") +
                               QString::number(g_Operatore) + QStringLiteral(" AND C.AnnGest = ") +
                               sqlTesto(g_AnnGest) + QStringLiteral(" AND C.NumPratica = ") + sqlTesto(g_NumPratica) +
                               QStringLiteral(" AND C.NumDetermina = ") + sqlTesto(g_NumDetermina) +
                               QStringLiteral(" AND K.Cod_Gruppo_M <> 17"),
                           QStringLiteral("Totale"));
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Sez3_4(CalcolaTotale) - ") + QString::number(e.number()) + QStringLiteral(" - ") +
                       e.description(),
                   kl::vbCritical, QStringLiteral("RENDICONTI"));
        return std::nullopt;
    }
}

}  // namespace

QString CalcolaTotale() {
    const std::optional<kl::Variant> totale = sommaConsuntivoLire();
    if (!totale) return QString();
    if (totale->isNull()) return QStringLiteral("0 ");
    return kl::Format(*totale, QStringLiteral("##,###,###,##0 "));
}

std::optional<double> CalcolaTotaleLire() {
    // The figure is the one CalcolaTotale shows, read back: its pattern
    // takes a half lira away from zero, where a rounding to even would
    // print a different euro amount beside the same lire.
    const QString testo = CalcolaTotale();
    if (testo.isEmpty()) return std::nullopt;
    return kl::CDbl(kl::Variant(testo));
}

double ImportoTotaleConvenzione(const QString& NumPratica) {
    return totaleApprovato(QStringLiteral("C.NumPratica = ") + sqlTesto(NumPratica) +
                           QStringLiteral(" AND C.TipoAttivita IN ") + g_TipoAttRendiconto);
}

double TotalePreventivo() { return totaleApprovato(QStringLiteral("C.NumPratica = ") + sqlTesto(g_NumPratica)); }

double TotalePreventivoAlias() { return TotalePreventivo(); }
