#include "r1print/control/IncomeStatementC.h"

#include "calc/BudgetTotals.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Dialogs.h"
#include "r1print/control/R1PrintGlobals.h"
#include "r1print/control/PrintTableReads.h"
#include "receipts/WorkTables.h"

namespace {

// A quote share with its receipt by the whole key: a receipt number repeats
// across CIF years.
const QString kQuotaConGiustificativo = QStringLiteral(
    "GiustifCorsi INNER JOIN ElencoGiustif ON (GiustifCorsi.GrupOpe = ElencoGiustif.GrupOpe) "
    "AND (GiustifCorsi.Operatore = ElencoGiustif.Operatore) "
    "AND (GiustifCorsi.ProgrGiustificativo = ElencoGiustif.ProgrGiustificativo) "
    "AND (GiustifCorsi.AnnualitaCif = ElencoGiustif.AnnualitaCif)");

const QString kGiustifOrdinario =
    QStringLiteral("(ElencoGiustif.TipoGiustif <> 4 OR ElencoGiustif.TipoGiustif IS NULL)");
const QString kGiustifNotaCredito = QStringLiteral("ElencoGiustif.TipoGiustif = 4");

// The sums of one kind of receipt into a new table: `voce` the column that
// gives the item, `filtro` which shares of the dossier count.
void creaSomme(kl::Database& vx7310, const QString& tabella, const QString& voce, const QString& filtro,
               const QString& tipo) {
    vx7310.execute(QStringLiteral("SELECT Corsi.NumPratica, Corsi.CodDiret, Corsi.AnnGest, %1 AS AssocVoceSpesa, "
                                  "VociSpesa.Descrizione, Sum(GiustifCorsi.QuotaParteEuro) AS SommaQQPP, "
                                  "Sum(GiustifCorsi.RiconosciutoQuotaParte) AS SommaQQPPric INTO %2 FROM (((")
                           .arg(voce, tabella) +
                       kQuotaConGiustificativo +
                       QStringLiteral(
                           ") INNER JOIN Corsi ON GiustifCorsi.IdAttivita = Corsi.IdAttivita) "
                           "INNER JOIN SottoVociSpesa ON (GiustifCorsi.CodVoceSpesa = SottoVociSpesa.CodVoceSpesa) "
                           "AND (GiustifCorsi.CodSottoVoceSpesa = SottoVociSpesa.CodSottoVoceSpesa)) "
                           "INNER JOIN VociSpesa ON %1 = VociSpesa.CodVoceSpesa WHERE (%2) AND %3 "
                           "GROUP BY Corsi.NumPratica, Corsi.CodDiret, Corsi.AnnGest, %1, VociSpesa.Descrizione")
                           .arg(voce, filtro, tipo),
                   kl::FailOnError);
}

void costruisci(const QString& voce, const QString& filtro) {
    kl::Database& vx7310 = databaseAperto(g_dbVX7310);
    kl::Transaction transazione(vx7310);
    for (const char* tabella : {"StampaContoEconomicoC", "StampaContoEconomicoCnote", "StampaContoEconomicoCtemp"})
        EliminaTabellaTemp(QLatin1String(tabella));
    creaSomme(vx7310, QStringLiteral("StampaContoEconomicoC"), voce, filtro, kGiustifOrdinario);
    creaSomme(vx7310, QStringLiteral("StampaContoEconomicoCnote"), voce, filtro, kGiustifNotaCredito);
    vx7310.execute(QStringLiteral("UPDATE StampaContoEconomicoC INNER JOIN StampaContoEconomicoCnote ON "
                                  "StampaContoEconomicoC.AssocVoceSpesa = StampaContoEconomicoCnote.AssocVoceSpesa "
                                  "SET StampaContoEconomicoC.SommaQQPP = StampaContoEconomicoC.SommaQQPP - "
                                  "StampaContoEconomicoCnote.SommaQQPP, StampaContoEconomicoC.SommaQQPPric = "
                                  "StampaContoEconomicoC.SommaQQPPric - StampaContoEconomicoCnote.SommaQQPPric"),
                   kl::FailOnError);
    vx7310.execute(QStringLiteral(
                       "SELECT NumPratica, CodDiret, AnnGest, AssocVoceSpesa, Descrizione, "
                       "Sum(SommaQQPP) AS SOMMA1, Sum(SommaQQPPric) AS SOMMA2 INTO StampaContoEconomicoCtemp "
                       "FROM StampaContoEconomicoC GROUP BY NumPratica, CodDiret, AnnGest, AssocVoceSpesa, "
                       "Descrizione ORDER BY NumPratica, CodDiret, AnnGest, AssocVoceSpesa, Descrizione"),
                   kl::FailOnError);
    vx7310.execute(QStringLiteral("DELETE * FROM StampaContoEconomicoC"), kl::FailOnError);
    vx7310.execute(QStringLiteral("INSERT INTO StampaContoEconomicoC (NumPratica, CodDiret, AnnGest, AssocVoceSpesa, "
                                  "Descrizione, SommaQQPP, SommaQQPPric) SELECT NumPratica, CodDiret, AnnGest, "
                                  "AssocVoceSpesa, Descrizione, SOMMA1, SOMMA2 FROM StampaContoEconomicoCtemp"),
                   kl::FailOnError);
    transazione.commit();
}

QString elencoVociCif(const QString& flag) {
    QStringList voci;
    auto rs = databaseAperto(g_dbVX7310)
                  .openRecordset(QStringLiteral("SELECT CodVoceSpesa FROM VociSpesaDirettiva WHERE CodDocumento = ") +
                                     QString::number(g_CodDiret) + QStringLiteral(" AND AnnoGestione = ") +
                                     sqlTesto(g_AnnGest) + QStringLiteral(" AND CostoIndirettoFunzionamento = ") +
                                     sqlTesto(flag),
                                 kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) voci << sqlTesto(rs->field(0).stringValue());
    return voci.isEmpty() ? QString() : QStringLiteral("( ") + voci.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

double costiIndiretti(const QString& flag) {
    const QString attivita = ElencoAttivitaRendicontate(g_NumPratica);
    if (ElencoSqlVuoto(attivita)) return 0;
    const QString voci = elencoVociCif(flag);
    if (voci.isEmpty()) return 0;
    const QString somma = QStringLiteral("SELECT Sum(GiustifCorsi.QuotaParteEuro) FROM ") + kQuotaConGiustificativo +
                          QStringLiteral(" WHERE GiustifCorsi.IdAttivita IN ") + attivita +
                          QStringLiteral(" AND GiustifCorsi.CodVoceSpesa IN ") + voci +
                          QStringLiteral(" AND ElencoGiustif.DataQuietanza IS NOT NULL AND ");
    kl::Database& vx7310 = databaseAperto(g_dbVX7310);
    return SommaSql(vx7310, somma + kGiustifOrdinario) - SommaSql(vx7310, somma + kGiustifNotaCredito);
}

}  // namespace

void CaricaStampaContoEconomicoC() {
    const QString attivita = ElencoAttivitaRendicontate(g_NumPratica);
    if (ElencoSqlVuoto(attivita)) return;
    costruisci(QStringLiteral("SottoVociSpesa.AssocVoceSpesa"),
               QStringLiteral("GiustifCorsi.IdAttivita IN ") + attivita);
}

void CaricaStampaContoEconomicoCPratica() {
    costruisci(QStringLiteral("GiustifCorsi.CodVoceSpesa"),
               QStringLiteral("Corsi.NumPratica = ") + sqlTesto(g_NumPratica));
}

std::optional<double> ImportoCostiIndirettiFunzionamento(const QString& flag) {
    double importo = 0;
    kl::DebugRetry ripresa;
    ripresa.withoutBox().onError([](const kl::AppError& e) { kl::MsgBox(e.numberAndDescription()); });
    if (!ripresa.run([&] { importo = costiIndiretti(flag); })) return std::nullopt;
    return importo;
}

std::optional<double> ImportoCostiIndirettiFunzionamentoS() {
    return ImportoCostiIndirettiFunzionamento(QStringLiteral("S"));
}

bool ImpostaParametriRiepilogoC() {
    const double ricavi = TotalePreventivoAlias();
    const std::optional<double> speso = ImportoCostiIndirettiFunzionamento(QStringLiteral("N"));
    if (!speso) return false;
    const std::optional<double> indiretti = ImportoCostiIndirettiFunzionamentoS();
    if (!indiretti) return false;
    const double costiSpeso = *speso;
    const double costiIndiretti = *indiretti;
    const auto importo = [](double euro) {
        return kl::Format(kl::Variant(euro), QStringLiteral("###,###,##0.00")) + QStringLiteral(" euro");
    };
    g_ParametriReport = {
        {QStringLiteral("TipoStampa"), g_TipoStampa},
        {QStringLiteral("TotaleRicavi18"), importo(ricavi)},
        {QStringLiteral("TotaleCostiSpeso"), importo(costiSpeso)},
        {QStringLiteral("TotaleCostiIndiretti"), importo(costiIndiretti)},
        {QStringLiteral("TotaleCostiProgetto"), importo(costiSpeso + costiIndiretti)},
    };
    return true;
}
