#include "schema/upgrade/RecognisedAmounts.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "schema/SchemaDefs.h"
#include "schema/DatabaseCreator.h"
#include "schema/upgrade/CoreTableCreation.h"
#include "schema/upgrade/UpgradeSupport.h"

using namespace kl::schema;
using kl::upgrade::hasQuery;
using kl::upgrade::hasTable;

namespace recognised_amounts_detail {

TableDef riconosciuti(const QString& name) {
    return {name,
            {
                longInt(QStringLiteral("IdAttivita")).req(),
                byte(QStringLiteral("Cod_Gruppo_M")).req(),
                byte(QStringLiteral("Cod_Spesa_M")).req(),
                longInt(QStringLiteral("IdCorsoPrincipale")),
                dbl(QStringLiteral("Totale_Spesa")),
                dbl(QStringLiteral("Totale_Spesa_Euro")),
            },
            {primaryKey(
                {QStringLiteral("IdAttivita"), QStringLiteral("Cod_Gruppo_M"), QStringLiteral("Cod_Spesa_M")})}};
}

// The view's query text of the recognised tables; the consuntivo ones list
// the outermost join's conditions the other way round.
QString section1View(const QString& base, bool gruppoFirst) {
    const QString spesa = QStringLiteral("(Centri_di_Costo_Spese.Cod_Spesa = %1.Cod_Spesa_M)");
    const QString gruppo = QStringLiteral("(Centri_di_Costo_Spese.Cod_Gruppo = %1.Cod_Gruppo_M)");
    const QString conditions =
        gruppoFirst ? gruppo + QStringLiteral(" AND ") + spesa : spesa + QStringLiteral(" AND ") + gruppo;
    return (QStringLiteral(
                "SELECT %1.IdAttivita, Corsi.TipoAttivita, Corsi.IdCorsoPadre, Corsi.IdCorsoPrincipale, "
                "%1.Cod_Gruppo_M, Centri_di_Costo.Descr_Breve, %1.Cod_Spesa_M, Centri_di_Costo_Spese.Descrizione, "
                "%1.IdCorsoPrincipale, %1.Totale_Spesa, %1.Totale_Spesa_Euro, Centri_di_Costo.Concorre_Calcolo ") +
            QStringLiteral("FROM Centri_di_Costo_Spese RIGHT JOIN (Centri_di_Costo RIGHT JOIN (%1 INNER JOIN Corsi ON "
                           "%1.IdAttivita = Corsi.IdAttivita) ON Centri_di_Costo.Cod_Gruppo = %1.Cod_Gruppo_M) ON ") +
            conditions + u';')
        .arg(base);
}

// One of the two consuntivo views: rewritten when in the older form; false
// (after the anomaly message) when missing.
bool rewriteWhenOlder(kl::Database& db, const QString& name, const QString& base) {
    if (!hasQuery(db, name)) {
        kl::MsgBox(QStringLiteral("ANOMALIA: query ") + name + QStringLiteral(" non trovata!"), kl::vbCritical,
                   kl::upgrade::kTitoloKL5500);
        return false;
    }
    auto query = db.queryDefs()[name];
    if (!query->sql().contains(QStringLiteral("Centri_di_Costo.Concorre_Calcolo"), Qt::CaseSensitive)) {
        query->setSql(sqlSection1View(base));
        db.queryDefs().refresh();
    }
    return true;
}

}  // namespace recognised_amounts_detail

using namespace recognised_amounts_detail;

QString sqlSection1View(const QString& base) {
    return section1View(base, base.startsWith(QStringLiteral("Consuntivi")));
}

QString sqlQryValAttEOreProvvi() {
    return QStringLiteral(
               "SELECT Val_Att_e_Ore_Provvi.IdAttivita, Corsi.GrupOpe, Corsi.Operatore, Corsi.ProgrAttivita, "
               "Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.AnnGest, Corsi.DenCorso, Val_Att_e_Ore_Provvi.AnnoSolare, "
               "Val_Att_e_Ore_Provvi.Quadrimestre, Quadrimestri.Descrizione, Val_Att_e_Ore_Provvi.Cod_Gruppo, "
               "Centri_di_Costo.Descrizione, Val_Att_e_Ore_Provvi.Cod_Spesa, Centri_di_Costo_Spese.Descr_Breve, "
               "Val_Att_e_Ore_Provvi.Val_Att, Val_Att_e_Ore_Provvi.Ore, Centri_di_Costo_Spese.Cod_Conteggio, "
               "Centri_di_Costo.Concorre_Fonti") +
           QStringLiteral(
               " FROM Centri_di_Costo RIGHT JOIN (Quadrimestri INNER JOIN (Corsi INNER JOIN (Centri_di_Costo_Spese "
               "RIGHT JOIN Val_Att_e_Ore_Provvi ON (Centri_di_Costo_Spese.Cod_Spesa = Val_Att_e_Ore_Provvi.Cod_Spesa) "
               "AND (Centri_di_Costo_Spese.Cod_Gruppo = Val_Att_e_Ore_Provvi.Cod_Gruppo)) ON Corsi.IdAttivita = "
               "Val_Att_e_Ore_Provvi.IdAttivita) ON Quadrimestri.Quadrimestre = Val_Att_e_Ore_Provvi.Quadrimestre) "
               "ON Centri_di_Costo.Cod_Gruppo = Val_Att_e_Ore_Provvi.Cod_Gruppo");
}

void Crea_Riconosciuti(bool& esito) {
    esito = kl::upgrade::runTrappedStep(QStringLiteral("Crea_Riconosciuti"), [] {
        kl::Database& db = *g_dbKL5500;
        const QStringList tables{QStringLiteral("Riconosciuti"), QStringLiteral("Riconosciuti_Provvi")};
        const QStringList views{QStringLiteral("QryRendRiconosciuto"), QStringLiteral("QryRendRiconosciuto_Provvi")};
        kl::Transaction transaction(db);
        for (const QString& table : tables) {
            if (!hasTable(db, table)) kl::schema::appendTableThenIndexes(db, riconosciuti(table));
        }
        for (int i = 0; i < views.size(); ++i) {
            if (hasQuery(db, views[i])) continue;
            db.createQueryDef(views[i], sqlSection1View(tables[i]));
            db.queryDefs().refresh();
        }
        transaction.commit();
        return hasTable(db, tables[0]) && hasTable(db, tables[1]) && hasQuery(db, views[0]) && hasQuery(db, views[1]);
    });
}

void Agg_QryRendConsuntivo(bool& esito) {
    esito = kl::upgrade::runTrappedStep(QStringLiteral("Agg_QryRendConsuntivo"), [] {
        kl::Database& db = *g_dbKL5500;
        return rewriteWhenOlder(db, QStringLiteral("QryRendConsuntivo"), QStringLiteral("Consuntivi")) &&
               rewriteWhenOlder(db, QStringLiteral("QryRendConsuntivo_Provvi"), QStringLiteral("Consuntivi_Provvi"));
    });
}

void AggiornaQry_Val_Att_e_Ore_Provvi(bool& esito) {
    esito = kl::upgrade::runTrappedStep(QStringLiteral("AggiornaQry_Val_Att_e_Ore_Provvi"), [] {
        kl::Database& db = *g_dbKL5500;
        db.queryDefs()[QStringLiteral("Qry_Val_Att_e_Ore_Provvi")]->setSql(sqlQryValAttEOreProvvi());
        db.queryDefs().refresh();
        return true;
    });
}
