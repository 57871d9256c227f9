#include "r1print/control/ExpenseItemTable.h"

#include "calc/BudgetTotals.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "r1print/control/PrintTableReads.h"
#include "r1print/control/R1PrintGlobals.h"

namespace {

const QString kTabella = QStringLiteral("TotaliSpeseGenerali_e_AllieviB");
const QString kVoceOrdinarioPagato =
    QStringLiteral("(TipoGiustif <> 4 OR TipoGiustif IS NULL) AND DataQuietanza IS NOT NULL");
const QString kVoceNotaPagata = QStringLiteral("TipoGiustif = 4 AND DataQuietanza IS NOT NULL");
const QString kVoceNota = QStringLiteral("TipoGiustif = 4");

// The labels of the summary's items, by indirect-cost item.
QStringList vociEtichettate(const QString& voceCostiIndiretti) {
    if (voceCostiIndiretti == u"l") return {"f", "g", "h", "i", "l"};
    if (voceCostiIndiretti == u"q") return {"m", "n", "o", "p", "q"};
    return {};
}

void aggiornaTotale(kl::Database& kl5500, const char* campo, double valore) {
    kl5500.execute(QStringLiteral("UPDATE %1 SET %2 = %3").arg(kTabella, QLatin1String(campo), sqlNumero(valore)),
                   kl::FailOnError);
}

}  // namespace

void CaricaTotaliSpeseGeneraliAllieviB(const QString& voceCostiIndiretti) {
    kl::Database& kl5500 = databaseAperto(g_dbKL5500);
    kl::Database& vx7310 = databaseAperto(g_dbVX7310);
    kl::Transaction transazione(kl5500);
    kl5500.execute(QStringLiteral("DELETE * FROM ") + kTabella, kl::FailOnError);
    const QString attivita = ElencoAttivitaRendicontate(g_NumPratica);

    auto voci = vx7310.openRecordset(
        QStringLiteral(
            "SELECT VociSpesa.CodVoceSpesa, VociSpesa.Descrizione, SottoVociSpesa.CodSottoVoceSpesa, "
            "SottoVociSpesa.Descrizione FROM (VociSpesaDirettiva INNER JOIN VociSpesa ON "
            "VociSpesaDirettiva.CodVoceSpesa = VociSpesa.CodVoceSpesa) INNER JOIN SottoVociSpesa ON "
            "VociSpesa.CodVoceSpesa = SottoVociSpesa.CodVoceSpesa WHERE VociSpesaDirettiva.CodDocumento = ") +
            QString::number(g_CodDiret) + QStringLiteral(" AND VociSpesaDirettiva.AnnoGestione = ") +
            sqlTesto(g_AnnGest),
        kl::RecordsetType::Snapshot);
    auto tabella = kl5500.openRecordset(kTabella, kl::RecordsetType::Table);
    for (; !voci->eof(); voci->moveNext()) {
        const QString filtro = QStringLiteral("SELECT Sum(%1) FROM QryRiepilogo WHERE IdAttivita IN ") + attivita +
                               QStringLiteral(" AND CodVoceSpesa = ") + sqlTesto(voci->field(0).stringValue()) +
                               QStringLiteral(" AND CodSottoVoceSpesa = ") +
                               QString::number(qint64(voci->field(2).numberValue())) + QStringLiteral(" AND (%2)");
        const auto somma = [&](const char* campo, const QString& condizione) {
            return SommaSql(vx7310, filtro.arg(QLatin1String(campo), condizione));
        };
        const double voce = somma("QuotaParteEuro", kVoceOrdinarioPagato) - somma("QuotaParteEuro", kVoceNotaPagata);
        const double ammessa =
            somma("RiconosciutoQuotaParte", kVoceOrdinarioPagato) - somma("RiconosciutoQuotaParte", kVoceNota);
        tabella->addNew();
        tabella->setField("NumPratica", g_NumPratica);
        tabella->setField("DenCorso", QString());
        tabella->setField("AnnGest", g_AnnGest);
        tabella->setField("CodDiret", kl::Variant::fromByte(g_CodDiret));
        tabella->setField("CodVoceSpesa", voci->field(0));
        tabella->setField("DescrizioneVoce", voci->field(1));
        tabella->setField("CodSottoVoceSpesa", voci->field(2));
        tabella->setField("DescrizioneSottoVoce", voci->field(3));
        tabella->setField("ImportoSottoVoce", voce);
        tabella->setField("ImportoSottoVoceAmmissibile", ammessa);
        for (const char* totale : {"TotaleRicaviA", "CostiOperazione", "TotaleB", "TotaleBR", "TotaleCostiIndiretti",
                                   "TotaleCostiIndirettiR", "TotaleBeC", "TotaleBeCR"})
            tabella->setField(QLatin1String(totale), 0.0);
        tabella->setField("TipoStampa", g_TipoStampa);
        tabella->update();
    }
    tabella.reset();
    voci.reset();

    // Shares that cancel out leave a sum of a few thousandths of a cent.
    kl5500.execute(QStringLiteral("DELETE * FROM ") + kTabella +
                       QStringLiteral(" WHERE Round(ImportoSottoVoce, 2) = 0"),
                   kl::FailOnError);
    const QStringList etichette{"B.1 - ", "B.2 - ", "B.3 - ", "B.4 - ", "C - "};
    const QStringList etichettate = vociEtichettate(voceCostiIndiretti);
    for (qsizetype i = 0; i < etichettate.size(); ++i)
        kl5500.execute(QStringLiteral("UPDATE ") + kTabella + QStringLiteral(" SET DescrizioneVoce = ") +
                           sqlTesto(etichette[i]) + QStringLiteral(" & DescrizioneVoce WHERE CodVoceSpesa = ") +
                           sqlTesto(etichettate[i]) + QStringLiteral(" AND DescrizioneVoce IS NOT NULL"),
                       kl::FailOnError);

    const QString indiretti =
        QStringLiteral(" FROM ") + kTabella + QStringLiteral(" WHERE CodVoceSpesa = ") + sqlTesto(voceCostiIndiretti);
    const QString diretti =
        QStringLiteral(" FROM ") + kTabella + QStringLiteral(" WHERE CodVoceSpesa <> ") + sqlTesto(voceCostiIndiretti);
    const double totaleB = SommaSql(kl5500, QStringLiteral("SELECT Sum(ImportoSottoVoce)") + diretti);
    const double totaleC = SommaSql(kl5500, QStringLiteral("SELECT Sum(ImportoSottoVoce)") + indiretti);
    const double totaleBR = SommaSql(kl5500, QStringLiteral("SELECT Sum(ImportoSottoVoceAmmissibile)") + diretti);
    const double totaleCR = SommaSql(kl5500, QStringLiteral("SELECT Sum(ImportoSottoVoceAmmissibile)") + indiretti);
    aggiornaTotale(kl5500, "TotaleB", totaleB);
    aggiornaTotale(kl5500, "TotaleCostiIndiretti", totaleC);
    aggiornaTotale(kl5500, "TotaleBeC", totaleC + totaleB);
    aggiornaTotale(kl5500, "TotaleBR", totaleBR);
    aggiornaTotale(kl5500, "TotaleCostiIndirettiR", totaleCR);
    aggiornaTotale(kl5500, "TotaleBeCR", totaleCR + totaleBR);
    aggiornaTotale(kl5500, "TotaleRicaviA", TotalePreventivo());
    transazione.commit();
}
