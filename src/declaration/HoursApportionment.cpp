#include "declaration/HoursApportionment.h"

#include "core/ActivityFieldReads.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <optional>
#include <set>

namespace dichiarazione {

namespace rip {

QString id() { return QString::number(g_IdAttivita); }

QString filtroTipologia() {
    if (g_TipologiaCorso == QLatin1String("CORSO PRINCIPALE") ||
        g_TipologiaCorso == QLatin1String("INTERVENTO HANDICAP"))
        return QStringLiteral(" AND NOT (Concorre_Calcolo='N')");
    return QStringLiteral(" AND Concorre_Calcolo='S'");
}

std::unique_ptr<kl::Recordset> leggi(const QString& sql) { return snapshotAperto(g_dbKL5500, sql); }

qint32 intero(const kl::Variant& v) { return v.isNull() ? 0 : kl::CLng(v); }

// The approved total of the hours that count; the activity's yearly
// duration when no approved item counts.
qint32 oreApprovate() {
    const auto rs = leggi(QStringLiteral("SELECT SUM(A.Ore_spesa) AS Somma FROM Corsi_Spese_Approvate A, "
                                         "Centri_di_Costo_Spese B WHERE A.IdAttivita = ") +
                          id() +
                          QStringLiteral("  AND A.Cod_Gruppo = B.Cod_Gruppo   AND A.Cod_Spesa = B.Cod_Spesa   AND "
                                         "B.Concorre_Totale_Ore = 'S'"));
    const kl::Variant somma = rs->field("Somma");
    return somma.isNull() ? LeggiDurataAnnOre(g_IdAttivita) : static_cast<qint32>(kl::roundHalfEven(kl::CDbl(somma)));
}

// Hours (none: kept) and value of one work row, when it exists.
void scrivi(int gruppo, int spesa, std::optional<qint32> ore, qint32 valore) {
    const QString riga = QStringLiteral(
                             "IdAttivita = %1 AND AnnoSolare = %2 AND Quadrimestre = %3 AND Cod_Gruppo = %4 "
                             "AND Cod_Spesa = %5")
                             .arg(id())
                             .arg(g_AnnoSolare.toInt())
                             .arg(g_QuadrimestreNum)
                             .arg(gruppo)
                             .arg(spesa);
    QString set = QStringLiteral("Val_Att = %1").arg(valore);
    if (ore) set += QStringLiteral(", Ore = %1").arg(*ore);
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Val_Att_e_Ore_Provvi SET ") + set + QStringLiteral(" WHERE ") + riga,
                 kl::FailOnError);
}

// Both rows of the pair of item gruppo.spesa, met first with its approved
// value `valore`.
void RipartisciCoppiaVoci(int gruppo, int spesa, qint32 valore, std::optional<qint32> ore, qint32 allievi) {
    const int altra = spesa == 1 ? 2 : 1;
    const auto partner =
        leggi(QStringLiteral("SELECT * FROM Qry_Corsi_Spese_Approvate WHERE IdAttivita=") + id() +
              QStringLiteral(" AND Cod_Gruppo =%1 AND Cod_Spesa =%2").arg(gruppo).arg(altra) + filtroTipologia());
    qint32 valoreAltra = partner->eof() ? 0 : intero(partner->field("Allievi_Valore"));
    while (valore + valoreAltra > allievi) {
        if (valoreAltra > 0)
            --valoreAltra;
        else
            --valore;
    }
    scrivi(gruppo, spesa, ore, valore);
    scrivi(gruppo, altra, ore, valoreAltra);
}

}  // namespace rip

bool TipologiaRipartibile() {
    for (const char* tipo : {"CORSO PRINCIPALE", "INTERVENTO HANDICAP", "CORSO ACCORPATO", "CORSO DI PROGETTO"})
        if (g_TipologiaCorso == QLatin1String(tipo)) return true;
    return false;
}

QStringList RipartisciOreValAtt(qint32 allievi, double oreTotali) {
    const qint32 totaleApprovato = rip::oreApprovate();
    const auto voci = rip::leggi(QStringLiteral("SELECT * FROM Qry_Corsi_Spese_Approvate WHERE IdAttivita=") +
                                 rip::id() + rip::filtroTipologia());
    QStringList senzaOre;
    // One mark per pair: both pairs are apportioned in the same pass.
    std::set<int> coppieScritte;
    kl::Transaction unita(databaseAperto(g_dbKL5500));
    for (; !voci->eof(); voci->moveNext()) {
        const int gruppo = kl::CLng(voci->field("Cod_Gruppo"));
        const int spesa = kl::CLng(voci->field("Cod_Spesa"));
        std::optional<qint32> ore = 0;
        if (totaleApprovato != 0) {
            const kl::Variant approvate = voci->field("Ore_Spesa");
            if (approvate.isNull()) {
                ore.reset();
                senzaOre << QStringLiteral("%1.%2").arg(gruppo).arg(spesa);
            } else {
                const double quota = kl::CDbl(approvate) / totaleApprovato * 100;
                ore = static_cast<qint32>(kl::roundHalfEven(oreTotali * quota / 100));
            }
        }
        const qint32 approvato = rip::intero(voci->field("Allievi_Valore"));
        if ((gruppo == 11 || gruppo == 12) && (spesa == 1 || spesa == 2)) {
            if (coppieScritte.insert(gruppo).second) rip::RipartisciCoppiaVoci(gruppo, spesa, approvato, ore, allievi);
            continue;
        }
        rip::scrivi(gruppo, spesa, ore, allievi < approvato ? allievi : approvato);
    }
    unita.commit();
    return senzaOre;
}

}  // namespace dichiarazione
