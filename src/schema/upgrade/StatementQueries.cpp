#include "schema/upgrade/StatementQueries.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "schema/upgrade/CoreTableCreation.h"
#include "schema/upgrade/UpgradeSupport.h"

namespace statement_queries_detail {

QString situationSql(const QString& flag) {
    return (QStringLiteral(
                "SELECT Corsi.GrupOpe, Corsi.Operatore, Corsi.CodDiret, Corsi.AnnGest, Corsi.NumPratica, "
                "Corsi.NumDetermina, Corsi.ProgrAttivita, Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.DenCorso, "
                "StatoAvanzamento.Descrizione, Corsi.%1, Corsi.Certificato, Corsi.IdAttivita ") +
            QStringLiteral("FROM StatoAvanzamento RIGHT JOIN Corsi ON StatoAvanzamento.Stato = Corsi.StatoAvanzamento "
                           "ORDER BY Corsi.ProgrAttivita;"))
        .arg(flag);
}

// A statement table joined with its activity (inner), the macro-item's
// descriptions (left outer) and the macro group (inner); the per-company
// tables add the company's key.
QString statementSql(const QString& table, bool perCompany) {
    QString columns = QStringLiteral(
        "SELECT %1.IdAttivita, Corsi.TipoAttivita, Corsi.IdCorsoPadre, Corsi.IdCorsoPrincipale, %1.Cod_Gruppo_M, "
        "Centri_di_Costo_Spese.Descr_Breve, %1.Cod_Spesa_M, Centri_di_Costo_Spese.Descrizione, %1.IdCorsoPrincipale, "
        "%1.TotaleSpesa, Centri_di_Costo.Concorre_Calcolo");
    if (perCompany) columns += QStringLiteral(", %1.AzIpAddress, %1.AzCodice, %1.AzCompSubCodice");
    if (table == QStringLiteral("RiconosciutiAzienda_Provvi")) {
        columns += QStringLiteral(", Centri_di_Costo.SoloCofinanziamento");
    }
    const QString from = QStringLiteral(
        " FROM ((%1 INNER JOIN Corsi ON %1.IdAttivita = Corsi.IdAttivita) LEFT JOIN Centri_di_Costo_Spese ON "
        "(%1.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo) AND (%1.Cod_Spesa_M = Centri_di_Costo_Spese.Cod_Spesa)) "
        "INNER JOIN Centri_di_Costo ON %1.Cod_Gruppo_M = Centri_di_Costo.Cod_Gruppo ORDER BY Corsi.ProgrAttivita;");
    return (columns + from).arg(table);
}

// The recognised work copy per activity: the cost centre's short
// description, both cost-centre tables outer-joined, and the co-financing
// flag.
QString recognisedWorkCopySql() {
    return (QStringLiteral(
                "SELECT %1.IdAttivita, Corsi.TipoAttivita, Corsi.IdCorsoPadre, Corsi.IdCorsoPrincipale, "
                "%1.Cod_Gruppo_M, Centri_di_Costo.Descr_Breve, %1.Cod_Spesa_M, Centri_di_Costo_Spese.Descrizione, "
                "%1.IdCorsoPrincipale, %1.TotaleSpesa, Centri_di_Costo.Concorre_Calcolo, "
                "Centri_di_Costo.SoloCofinanziamento") +
            QStringLiteral(
                " FROM ((%1 INNER JOIN Corsi ON %1.IdAttivita = Corsi.IdAttivita) LEFT JOIN Centri_di_Costo_Spese ON "
                "(%1.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo) AND (%1.Cod_Spesa_M = "
                "Centri_di_Costo_Spese.Cod_Spesa)) LEFT JOIN Centri_di_Costo ON %1.Cod_Gruppo_M = "
                "Centri_di_Costo.Cod_Gruppo ORDER BY Corsi.ProgrAttivita;"))
        .arg(QStringLiteral("RiconosciutiAttivita_Provvi"));
}

bool createQuery(const QString& name) {
    return kl::upgrade::runTrappedStep(QStringLiteral("Crea_") + name, [&name] {
        kl::Database& db = *g_dbKL5500;
        if (!kl::upgrade::hasQuery(db, name)) {
            db.createQueryDef(name, statementQuerySql(name));
            db.queryDefs().refresh();
        }
        return kl::upgrade::hasQuery(db, name);
    });
}

}  // namespace statement_queries_detail

using namespace statement_queries_detail;

QString statementQuerySql(const QString& queryName) {
    if (queryName == QStringLiteral("QuerySituazioneCorsiRicon")) return situationSql(QStringLiteral("Rendicontato"));
    if (queryName == QStringLiteral("QuerySituazioneCorsi_Committenti")) {
        return situationSql(QStringLiteral("CommittentiGestiti"));
    }
    if (queryName == QStringLiteral("QuerySituazioneCorsiRicon_Committenti")) {
        return situationSql(QStringLiteral("CommittentiGestitiRicon"));
    }
    if (queryName == QStringLiteral("QryRendRiconosciutoAttivita_Provvi")) return recognisedWorkCopySql();
    static const QStringList statementTables{
        QStringLiteral("ConsuntiviAttivita"),         QStringLiteral("ConsuntiviAttivita_Provvi"),
        QStringLiteral("RiconosciutiAttivita"),       QStringLiteral("ConsuntiviAzienda"),
        QStringLiteral("ConsuntiviAzienda_Provvi"),   QStringLiteral("RiconosciutiAzienda"),
        QStringLiteral("RiconosciutiAzienda_Provvi"),
    };
    for (const QString& table : statementTables) {
        const QString name =
            QStringLiteral("QryRend") + QString(table)
                                            .replace(QStringLiteral("Consuntivi"), QStringLiteral("Consuntivo"))
                                            .replace(QStringLiteral("Riconosciuti"), QStringLiteral("Riconosciuto"));
        if (queryName == name) return statementSql(table, table.contains(QStringLiteral("Azienda")));
    }
    return QString();
}

bool Crea_QuerySituazioneCorsiRicon() { return createQuery(QStringLiteral("QuerySituazioneCorsiRicon")); }
bool Crea_QuerySituazioneCorsi_Committenti() { return createQuery(QStringLiteral("QuerySituazioneCorsi_Committenti")); }
bool Crea_QuerySituazioneCorsiRicon_Committenti() {
    return createQuery(QStringLiteral("QuerySituazioneCorsiRicon_Committenti"));
}
bool Crea_QryRendConsuntivoAttivita() { return createQuery(QStringLiteral("QryRendConsuntivoAttivita")); }
bool Crea_QryRendConsuntivoAttivita_Provvi() { return createQuery(QStringLiteral("QryRendConsuntivoAttivita_Provvi")); }
bool Crea_QryRendRiconosciutoAttivita() { return createQuery(QStringLiteral("QryRendRiconosciutoAttivita")); }
bool Crea_QryRendRiconosciutoAttivita_Provvi() {
    return createQuery(QStringLiteral("QryRendRiconosciutoAttivita_Provvi"));
}
bool Crea_QryRendConsuntivoAzienda() { return createQuery(QStringLiteral("QryRendConsuntivoAzienda")); }
bool Crea_QryRendConsuntivoAzienda_Provvi() { return createQuery(QStringLiteral("QryRendConsuntivoAzienda_Provvi")); }
bool Crea_QryRendRiconosciutoAzienda() { return createQuery(QStringLiteral("QryRendRiconosciutoAzienda")); }
bool Crea_QryRendRiconosciutoAzienda_Provvi() {
    return createQuery(QStringLiteral("QryRendRiconosciutoAzienda_Provvi"));
}
