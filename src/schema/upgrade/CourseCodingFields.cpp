#include "schema/upgrade/CourseCodingFields.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/FieldRebuild.h"
#include "schema/upgrade/RelationLookups.h"
#include "schema/upgrade/UpgradeSupport.h"

namespace {

// Lookup tables point at the courses without enforcing anything; the join
// takes every course.
constexpr int kLookupRelation = kl::relationAttr::DontEnforce | kl::relationAttr::Right;

const QString kCorsi = QStringLiteral("Corsi");

[[noreturn]] void stopOnField(const QString& table, const QString& field) {
    kl::upgrade::stopUpgrade(QStringLiteral("Errore in aggiornamento tabella ") + table +
                             QStringLiteral(", modifica del campo '") + field + QStringLiteral("'. ") +
                             kl::upgrade::kImpossibileContinuare);
}

// Deletes the index found under that name, when it carries the name exactly.
void deleteIndex(kl::Database& db, const QString& table, const QString& index) {
    auto td = db.tableDefs()[table];
    kl::Indexes indexes = td->indexes();
    if (indexes[index]->name() == index) indexes.remove(index);
    indexes.refresh();
}

void createPrimaryKey(kl::Database& db, const QString& table, const QStringList& fields) {
    kl::TableDefs tables = db.tableDefs();
    auto td = tables[table];
    auto key = td->createIndex(QStringLiteral("PrimaryKey"));
    for (const QString& f : fields) key->fields().append(key->createField(f));
    key->setPrimary(true);
    key->setUnique(true);
    key->setIgnoreNulls(false);
    td->indexes().append(key);
    tables.refresh();
}

void createLookupRelation(kl::Database& db, const QString& name, const QString& table,
                          const QList<QPair<QString, QString>>& fields) {
    auto relation = db.createRelation(name, table, kCorsi, kLookupRelation);
    for (const auto& [field, foreign] : fields) {
        auto f = relation->createField(field);
        f->setForeignName(foreign);
        relation->fields().append(f);
    }
    kl::Relations relations = db.relations();
    relations.append(relation);
    relations.refresh();
}

void widenCode(kl::Database& db, const QString& table, const QString& field) {
    auto td = db.tableDefs()[table];
    auto f = td->fields()[field];
    if (EditFLength(*f, f->ordinalPosition(), 2, 10, *td, db) == 2) stopOnField(table, field);
}

void retypeToInteger(kl::Database& db, const QString& table, const QString& field) {
    auto td = db.tableDefs()[table];
    auto f = td->fields()[field];
    if (EditFLength2(*f, f->ordinalPosition(), *td, db) == 2) stopOnField(table, field);
}

void updateCausaleSoppressione() {
    kl::Database& db = *g_dbKL5500;
    if (db.tableDefs()[QStringLiteral("CausaleSoppressione")]->fields()[QStringLiteral("CodCausale")]->type() !=
        kl::dbType::Byte)
        return;
    kl::Transaction transaction(db);
    kl::Relations relations = db.relations();
    relations.remove(relations[QStringLiteral("CausaleSoppressioneCorsi")]->name());
    retypeToInteger(db, kCorsi, QStringLiteral("CausaleSoppressione"));
    deleteIndex(db, QStringLiteral("CausaleSoppressione"), QStringLiteral("PrimaryKey"));
    retypeToInteger(db, QStringLiteral("CausaleSoppressione"), QStringLiteral("CodCausale"));
    createPrimaryKey(db, QStringLiteral("CausaleSoppressione"), {QStringLiteral("CodCausale")});
    createLookupRelation(db, QStringLiteral("CausaleSoppressioneCorsi"), QStringLiteral("CausaleSoppressione"),
                         {{QStringLiteral("CodCausale"), QStringLiteral("CausaleSoppressione")}});
    transaction.commit();
}

}  // namespace

void AggiornaCodiciAsseMisuraAzione() {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transaction(db);
    const QString asse = QStringLiteral("Asse"), misura = QStringLiteral("Misura"), azione = QStringLiteral("Azione");
    const QString codAsse = QStringLiteral("CodAsse"), codMisura = QStringLiteral("CodMisura"),
                  codAzione = QStringLiteral("CodAzione"), annGest = QStringLiteral("AnnGest");

    for (const QString& lookup : {asse, misura, azione}) {
        kl::Relations relations = db.relations();
        relations.remove(relations[LeggiNomeRelazione(lookup, kCorsi)]->name());
    }

    deleteIndex(db, kCorsi, QStringLiteral("CorsiCodObiet"));
    for (const QString& field : {codAsse, codMisura, codAzione}) widenCode(db, kCorsi, field);

    deleteIndex(db, asse, QStringLiteral("PrimaryKey"));
    widenCode(db, asse, codAsse);
    createPrimaryKey(db, asse, {codAsse, annGest});

    deleteIndex(db, misura, QStringLiteral("PrimaryKey"));
    widenCode(db, misura, codAsse);
    widenCode(db, misura, codMisura);
    createPrimaryKey(db, misura, {codAsse, codMisura, annGest});

    deleteIndex(db, azione, QStringLiteral("PrimaryKey"));
    for (const QString& field : {codAsse, codMisura, codAzione}) widenCode(db, azione, field);
    createPrimaryKey(db, azione, {codAsse, codMisura, codAzione, annGest});

    createLookupRelation(db, QStringLiteral("AsseCorsi"), asse, {{codAsse, codAsse}, {annGest, annGest}});
    createLookupRelation(db, QStringLiteral("MisuraCorsi"), misura,
                         {{codAsse, codAsse}, {codMisura, codMisura}, {annGest, annGest}});
    createLookupRelation(db, QStringLiteral("AzioneCorsi"), azione,
                         {{codAsse, codAsse}, {codMisura, codMisura}, {codAzione, codAzione}, {annGest, annGest}});
    transaction.commit();
}

void AggiornaRelazioneCausaleSoppressione() {
    kl::DebugRetry retry;
    retry.onError([](const kl::AppError& e) { kl::MsgBox(e.description()); });
    retry.run(updateCausaleSoppressione);
}
