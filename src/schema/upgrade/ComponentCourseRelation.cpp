#include "schema/upgrade/ComponentCourseRelation.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "schema/SchemaDefs.h"
#include "schema/upgrade/RelationLookups.h"
#include "schema/upgrade/UpgradeSupport.h"

namespace component_relation_detail {

constexpr int kOlderCascading = kl::schema::RelationUpdateCascade | kl::schema::RelationDeleteCascade;
constexpr int kCurrent = kl::schema::RelationDontEnforce | kl::schema::RelationRight;

void anomaly(const QString& text) {
    kl::MsgBox(QStringLiteral("ANOMALIA: ") + text +
                   QStringLiteral(" Contattare il servizio di assistenza VMT riportando questo messaggio."),
               kl::vbCritical, kl::upgrade::kTitoloKL5500);
}

void replaceRelation(kl::Database& db, const QString& oldName) {
    kl::Relations relations = db.relations();
    relations.remove(oldName);
    auto relation = db.createRelation(QStringLiteral("ComponentiCorsi"), QStringLiteral("Componenti"),
                                      QStringLiteral("Corsi"), kCurrent);
    kl::Fields fields = relation->fields();
    for (const QString& name : {QStringLiteral("GrupOpe"), QStringLiteral("Operatore"), QStringLiteral("Componente")}) {
        auto field = relation->createField(name);
        fields.append(field);
        field->setForeignName(name);
    }
    db.relations().append(relation);
    db.relations().refresh();
}

}  // namespace component_relation_detail

using namespace component_relation_detail;

void VerificaRelazioneComponentiCorsi() {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transaction(db);
    const QString name = LeggiNomeRelazione(QStringLiteral("Componenti"), QStringLiteral("Corsi"));
    if (name.isEmpty()) {
        anomaly(QStringLiteral("relazione ComponentiCorsi non trovata."));
    } else {
        const int attributes = db.relations()[name]->attributes();
        if (attributes == kOlderCascading) {
            replaceRelation(db, name);
        } else if (attributes != kCurrent) {
            anomaly(QStringLiteral("relazione ComponentiCorsi con attributi non previsti."));
        }
    }

    if (!EsisteQuery(QStringLiteral("Qry_Corsi_Componenti"))) {
        anomaly(QStringLiteral("query Qry_Corsi_Componenti non trovata."));
    } else {
        auto query = db.queryDefs()[QStringLiteral("Qry_Corsi_Componenti")];
        const QString sql = query->sql();
        const int at = sql.indexOf(QStringLiteral("INNER JOIN"), 0, Qt::CaseSensitive);
        if (at >= 0) {
            query->setSql(sql.left(at) + QStringLiteral("RIGHT JOIN") + sql.mid(at + 10));
            db.queryDefs().refresh();
        }
    }
    transaction.commit();
}
