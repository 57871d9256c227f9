#include "UpgradeDatabases.h"

#include "platform/db/Database.h"
#include "schema/DatabaseCreator.h"

using namespace kl::schema;

namespace upgrade_files {

namespace {

QueryDef delivered(const QString& name) { return {name, deliveredSql(name)}; }

TableDef installedTable(const QString& name) { return *installedDatabase().table(name); }

}  // namespace

QString deliveredSql(const QString& query) {
    QString sql;
    if (const auto* installed = installedDatabase().query(query)) {
        sql = installed->sql;
    } else if (query.endsWith(QStringLiteral("_StVuoto"))) {
        sql = QStringLiteral("SELECT Corsi.IdAttivita FROM Corsi WHERE Corsi.StatoAvanzamento Is Null;");
    }
    // The delivered version, told apart by its first word.
    return QStringLiteral("SELECT DISTINCTROW ") + sql.mid(QStringLiteral("SELECT ").size());
}

DatabaseDef caricaEstDelivery() {
    TableDef spese = installedTable(QStringLiteral("Spese_Sostenute_CARICAEST"));
    spese.fields << text(QStringLiteral("NotaCaricamento"), 50);  // the delivered structure is newer
    return {{spese, installedTable(QStringLiteral("Val_Att_e_Ore_CARICAEST"))},
            {delivered(QStringLiteral("Qry_Spese_Sostenute_CARICAEST")),
             delivered(QStringLiteral("Qry_Val_Att_e_Ore_CARICAEST"))},
            {}};
}

DatabaseDef agg2Delivery() {
    DatabaseDef def;
    for (const QString name : {"AllieviAnagrafica", "AllieviIscrizioni", "Cittadinanza", "Nazionalita", "StatiEsteri",
                               "DocentiAnagrafica", "DocentiCorsi", "Consuntivi", "Consuntivi_Provvi", "Rendiconti",
                               "TblMaturatiParziali", "TblMaturati", "TblStMaturati", "TipoDocenti"}) {
        def.tables << installedTable(name);
    }
    // Two tables the installation does not bring.
    def.tables << TableDef{QStringLiteral("CdC_Ms"),
                           {byte(QStringLiteral("Cod_Gruppo_M")).req(), byte(QStringLiteral("Cod_Spesa_M")).req(),
                            byte(QStringLiteral("Cod_Gruppo")).req(), byte(QStringLiteral("Cod_Spesa")).req()},
                           {primaryKey({QStringLiteral("Cod_Gruppo_M"), QStringLiteral("Cod_Spesa_M"),
                                        QStringLiteral("Cod_Gruppo"), QStringLiteral("Cod_Spesa")})}};
    def.tables << TableDef{QStringLiteral("DirettiveAmmesse"),
                           {byte(QStringLiteral("CodDiret")).req(), text(QStringLiteral("AnnGest"), 4).req()},
                           {primaryKey({QStringLiteral("CodDiret"), QStringLiteral("AnnGest")})}};
    for (const QString name : {"QryAllAnag", "QryAllCorsi", "QryAllCorsi_StVuoto", "QryDocAnag", "QryDocCorsi",
                               "QryDocCorsi_StVuoto", "QryRendConsuntivo", "QryRendConsuntivo_Provvi", "QryOperRend",
                               "QuerySituazioneCorsi", "Qry_TblStMaturati"}) {
        def.queries << delivered(name);
    }
    return def;
}

std::shared_ptr<kl::Database> create(const QString& path, const QString& password, const DatabaseDef& def) {
    createDatabase(path, password, def);
    return kl::Database::open(path, kl::OpenOptions::exclusiveWith(password));
}

DatabaseDef without(DatabaseDef def, const QString& name) {
    def.tables.removeIf([&name](const TableDef& t) { return t.name == name; });
    def.queries.removeIf([&name](const QueryDef& q) { return q.name == name; });
    return def;
}

}  // namespace upgrade_files
