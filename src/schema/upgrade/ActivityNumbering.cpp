#include "schema/upgrade/ActivityNumbering.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/FieldPrimitives.h"
#include "schema/upgrade/SafetyCopy.h"
#include "schema/upgrade/UpgradeSupport.h"

using namespace kl::upgrade;

namespace {

const QString kProgrAttivita = QStringLiteral("ProgrAttivita");

struct NumberedTable {
    QString name;
    int position;
    QStringList key;  // the rebuilt PrimaryKey; empty for none
};

QList<NumberedTable> numberedTables() {
    const QStringList staging{kProgrAttivita,
                              QStringLiteral("AnnoInizio"),
                              QStringLiteral("ProgrAccorp"),
                              QStringLiteral("AnnGest"),
                              QStringLiteral("AnnoSolare"),
                              QStringLiteral("Quadrimestre")};
    return {
        {QStringLiteral("Corsi"), 6, {}},
        {QStringLiteral("Situazione_Corsi"), 6, {}},
        {QStringLiteral("Spese_Sostenute_CARICAEST"), 0, staging},
        {QStringLiteral("Val_Att_e_Ore_CARICAEST"), 0,
         staging + QStringList{QStringLiteral("Cod_Gruppo"), QStringLiteral("Cod_Spesa")}},
    };
}

void renumber(kl::Database& db, const NumberedTable& t) {
    auto table = db.tableDefs()[t.name];
    auto field = table->fields()[kProgrAttivita];
    // The key is looked up before the test, so it must be there.
    if (!t.key.isEmpty()) table->indexes()[QStringLiteral("PrimaryKey")];
    if (field->type() != kl::dbType::Integer) return;
    if (!t.key.isEmpty()) table->indexes().remove(QStringLiteral("PrimaryKey"));
    retypeField(db, table->name(), kProgrAttivita, kl::dbType::Text, 11, t.position);
    if (t.key.isEmpty()) return;
    auto again = db.tableDefs()[t.name];
    auto key = again->createIndex(QStringLiteral("PrimaryKey"));
    for (const QString& f : t.key) key->fields().append(key->createField(f));
    key->setPrimary(true);
    key->setUnique(true);
    key->setIgnoreNulls(false);
    again->indexes().append(key);
}

bool queryOutputs(kl::Database& db, const QString& query, const QString& column) {
    return hasQuery(db, query) && hasOutputColumn(*db.queryDefs()[query], column);
}

// Rewrites the query unless it already outputs StrutturaProgetto; false when
// the query is missing (reported).
bool rewriteForDirective(kl::Database& db, const QString& query, const QString& sql) {
    if (!hasQuery(db, query)) {
        kl::MsgBox(QStringLiteral("AggPrintQueries - query ") + query + QStringLiteral(" non presente nel db ") +
                       db.name() + QStringLiteral("\r\n\r\nImpossibile aggiornarla."),
                   kl::vbCritical, kTitoloKL5500);
        return false;
    }
    auto qd = db.queryDefs()[query];
    if (!hasOutputColumn(*qd, QStringLiteral("StrutturaProgetto"))) {
        qd->setSql(sql);
        db.queryDefs().refresh();
    }
    return true;
}

}  // namespace

void ModificaProgrAttivita() {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transaction(db);
    for (const NumberedTable& t : numberedTables()) renumber(db, t);
    transaction.commit();
}

void AggIdAttInQueries() {
    const QString query = QStringLiteral("QuerySituazioneCorsi");
    const bool copied = !queryOutputs(*g_dbKL5500, query, QStringLiteral("IdAttivita"));
    if (copied) takeSafetyCopy();
    kl::Database& db = *g_dbKL5500;
    const quint8 result = AddField3(QStringLiteral("IdAttivita"), *tableOrPlaceholder(db, QStringLiteral("Corsi")),
                                    *queryOrPlaceholder(db, query), db);
    if (result != 2) return;
    // AddField3 has reported and cleared its error: no description is pending.
    kl::MsgBox(QStringLiteral("Errore irreversibile in 'AggIdAttInQueries': ") +
                   QStringLiteral(" il programma sarà terminato. Verrà ripristinato il dataBase."),
               kl::vbCritical, QStringLiteral("Viduv _KORAL55"));
    g_dbKL5500->close();
    if (copied) restoreSafetyCopy();
    kl::EndProgram();
}

void AggPrintQueries() {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transaction(db);
    if (rewriteForDirective(db, QStringLiteral("Qry_Spese_Sostenute"), SqlQrySpeseSostenuteDirettiva()))
        rewriteForDirective(db, QStringLiteral("Qry_Stampa2C"), SqlQryStampa2CDirettiva());
    transaction.commit();
}

QString SqlQrySpeseSostenuteDirettiva() {
    return QStringLiteral(
        "SELECT Spese_Sostenute.IdAttivita, Corsi.GrupOpe, Corsi.Operatore, Corsi.ProgrAttivita, Corsi.AnnoInizio, "
        "Corsi.ProgrAccorp, Corsi.AnnGest, Corsi.DenCorso, Spese_Sostenute.AnnoSolare, Spese_Sostenute.Quadrimestre, "
        "Quadrimestri.Descrizione, Spese_Sostenute.Importo, Spese_Sostenute.Allievi_Maschi, "
        "Spese_Sostenute.Allievi_Femmine, Corsi.CodDiret, Direttiva.Decentrato, Direttiva.StrutturaProgetto, "
        "Corsi.NumPratica, Spese_Sostenute.Euro FROM Direttiva INNER JOIN (Quadrimestri INNER JOIN (Corsi INNER "
        "JOIN Spese_Sostenute ON Corsi.IdAttivita = Spese_Sostenute.IdAttivita) ON Quadrimestri.Quadrimestre = "
        "Spese_Sostenute.Quadrimestre) ON (Direttiva.AnnGest = Corsi.AnnGest) AND (Direttiva.CodDiret = "
        "Corsi.CodDiret);");
}

QString SqlQryStampa2CDirettiva() {
    return QStringLiteral(
               "SELECT Qry_Val_Att_e_Ore.IdAttivita, Qry_Val_Att_e_Ore.GrupOpe, Qry_Val_Att_e_Ore.Operatore, "
               "Qry_Val_Att_e_Ore.ProgrAttivita, Qry_Val_Att_e_Ore.AnnoInizio, Qry_Val_Att_e_Ore.ProgrAccorp, "
               "Qry_Val_Att_e_Ore.AnnGest, Qry_Val_Att_e_Ore.DenCorso, Qry_Val_Att_e_Ore.AnnoSolare, "
               "Qry_Val_Att_e_Ore.Quadrimestre, Qry_Val_Att_e_Ore.Quadrimestri.Descrizione, "
               "Qry_Spese_Sostenute.Importo, Qry_Spese_Sostenute.Allievi_Maschi, "
               "Qry_Spese_Sostenute.Allievi_Femmine, Qry_Spese_Sostenute.CodDiret, Qry_Spese_Sostenute.NumPratica, "
               "Qry_Spese_Sostenute.Euro, Qry_Val_Att_e_Ore.Cod_Gruppo, "
               "Qry_Val_Att_e_Ore.Centri_di_Costo.Descrizione, Qry_Val_Att_e_Ore.Cod_Spesa, "
               "Qry_Val_Att_e_Ore.Descr_Breve, Qry_Val_Att_e_Ore.Val_Att, Qry_Val_Att_e_Ore.Ore, "
               "Qry_Spese_Sostenute.Decentrato, Qry_Spese_Sostenute.StrutturaProgetto ") +
           QStringLiteral(
               "FROM Qry_Spese_Sostenute INNER JOIN Qry_Val_Att_e_Ore ON (Qry_Spese_Sostenute.IdAttivita = "
               "Qry_Val_Att_e_Ore.IdAttivita) AND (Qry_Spese_Sostenute.AnnoSolare = Qry_Val_Att_e_Ore.AnnoSolare) "
               "AND (Qry_Spese_Sostenute.Quadrimestre = Qry_Val_Att_e_Ore.Quadrimestre) ORDER BY "
               "Qry_Val_Att_e_Ore.AnnoSolare, Qry_Val_Att_e_Ore.Quadrimestre, Qry_Val_Att_e_Ore.IdAttivita, "
               "Qry_Val_Att_e_Ore.Cod_Gruppo, Qry_Val_Att_e_Ore.Cod_Spesa;");
}
