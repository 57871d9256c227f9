#include "schema/upgrade/EuroConversion.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/FieldPrimitives.h"
#include "schema/upgrade/SafetyCopy.h"
#include "schema/upgrade/UpgradeSupport.h"

using kl::Variant;
using namespace kl::upgrade;

namespace {

DefinizioneCampo euroField(const QString& name, int position) {
    return campoNumero(name, kl::dbType::Double, position, Variant(0));
}

DefinizioneCampo valutaField() {
    return campoTesto(QStringLiteral("Valuta"), 4, 8, Variant(true), Variant(QStringLiteral("EURO")));
}

void convert(kl::TableDef& table, const QString& target, const QString& source) {
    g_dbKL5500->execute(QStringLiteral("UPDATE [%1] SET [%2] = [%3] / 1936.27").arg(table.name(), target, source),
                        kl::FailOnError);
}

// Whether a euro field or column of the step is still missing: only then is
// there something a whole-file copy protects.
bool euroFieldsMissing(kl::Database& db) {
    try {
        const auto missingIn = [&db](const QString& table, const QStringList& fields) {
            if (!hasTable(db, table)) return true;
            auto td = db.tableDefs()[table];
            for (const QString& f : fields) {
                if (!hasField(*td, f)) return true;
            }
            return false;
        };
        const auto missingFromQuery = [&db](const QString& query, const QStringList& columns) {
            if (!hasQuery(db, query)) return true;
            auto qd = db.queryDefs()[query];
            for (const QString& c : columns) {
                if (!hasOutputColumn(*qd, c)) return true;
            }
            return false;
        };
        return missingIn(QStringLiteral("Corsi_Spese_Approvate"),
                         {QStringLiteral("Euro"), QStringLiteral("TotEuro")}) ||
               missingIn(QStringLiteral("Spese_Sostenute"), {QStringLiteral("Euro")}) ||
               missingIn(QStringLiteral("Spese_Sostenute_CARICAEST"), {QStringLiteral("Euro")}) ||
               missingIn(QStringLiteral("Impostazioni"), {QStringLiteral("Valuta")}) ||
               missingFromQuery(QStringLiteral("Qry_Corsi_Spese_Approvate"),
                                {QStringLiteral("Euro"), QStringLiteral("TotEuro")}) ||
               missingFromQuery(QStringLiteral("Qry_Spese_Sostenute"), {QStringLiteral("Euro")});
    } catch (const kl::AppError&) {
        return true;
    }
}

// Steps 2 to 6; false when a primitive reported a failure.
bool addEuroFields(kl::Database& db) {
    auto approvate = tableOrPlaceholder(db, QStringLiteral("Corsi_Spese_Approvate"));
    auto qryApprovate = queryOrPlaceholder(db, QStringLiteral("Qry_Corsi_Spese_Approvate"));
    const quint8 euro = AddField2(euroField(QStringLiteral("Euro"), 11), *approvate, *qryApprovate, db);
    if (euro == 2) return false;
    const quint8 totEuro = AddField2(euroField(QStringLiteral("TotEuro"), 12), *approvate, *qryApprovate, db);
    if (totEuro == 2) return false;
    if (euro == 0 && totEuro == 0) {
        ConvertiInEuro(*approvate, QStringLiteral("Parametro_Spesa"));
        ConvertiTotaleInEuro(*approvate, QStringLiteral("totale_Spesa"));
    }

    auto sostenute = tableOrPlaceholder(db, QStringLiteral("Spese_Sostenute"));
    auto qrySostenute = queryOrPlaceholder(db, QStringLiteral("Qry_Spese_Sostenute"));
    const quint8 speseEuro = AddField2(euroField(QStringLiteral("Euro"), 7), *sostenute, *qrySostenute, db);
    if (speseEuro == 2) return false;
    if (speseEuro == 0) ConvertiInEuro(*sostenute, QStringLiteral("importo"));

    if (AddField(euroField(QStringLiteral("Euro"), 16),
                 *tableOrPlaceholder(db, QStringLiteral("Spese_Sostenute_CARICAEST")), db, false) == 2)
        return false;
    if (AddField(valutaField(), *tableOrPlaceholder(db, QStringLiteral("Impostazioni")), db, false) == 2) return false;

    if (!hasQuery(db, QStringLiteral("Qry_Stampa2C")))
        db.createQueryDef(QStringLiteral("Qry_Stampa2C"), SqlQryStampa2CEuro());
    return true;
}

}  // namespace

void ConvertiInEuro(kl::TableDef& tabella, const QString& campoOrigine) {
    convert(tabella, QStringLiteral("Euro"), campoOrigine);
}

void ConvertiTotaleInEuro(kl::TableDef& tabella, const QString& campoOrigine) {
    convert(tabella, QStringLiteral("TotEuro"), campoOrigine);
}

QString SqlQryStampa2CEuro() {
    return QStringLiteral(
               "SELECT Qry_Val_Att_e_Ore.IdAttivita, Qry_Val_Att_e_Ore.GrupOpe, Qry_Val_Att_e_Ore.Operatore, "
               "Qry_Val_Att_e_Ore.ProgrAttivita, Qry_Val_Att_e_Ore.AnnoInizio, Qry_Val_Att_e_Ore.ProgrAccorp, "
               "Qry_Val_Att_e_Ore.AnnGest, Qry_Val_Att_e_Ore.DenCorso, Qry_Val_Att_e_Ore.AnnoSolare, "
               "Qry_Val_Att_e_Ore.Quadrimestre, Qry_Val_Att_e_Ore.Quadrimestri.Descrizione, "
               "Qry_Spese_Sostenute.Importo, Qry_Spese_Sostenute.Allievi_Maschi, "
               "Qry_Spese_Sostenute.Allievi_Femmine, Qry_Spese_Sostenute.CodDiret, Qry_Spese_Sostenute.NumPratica, "
               "Qry_Spese_Sostenute.Euro, Qry_Val_Att_e_Ore.Cod_Gruppo, "
               "Qry_Val_Att_e_Ore.Centri_di_Costo.Descrizione, Qry_Val_Att_e_Ore.Cod_Spesa, "
               "Qry_Val_Att_e_Ore.Descr_Breve, Qry_Val_Att_e_Ore.Val_Att, Qry_Val_Att_e_Ore.Ore ") +
           QStringLiteral(
               "FROM Qry_Spese_Sostenute INNER JOIN Qry_Val_Att_e_Ore ON (Qry_Spese_Sostenute.Quadrimestre = "
               "Qry_Val_Att_e_Ore.Quadrimestre) AND (Qry_Spese_Sostenute.AnnoSolare = Qry_Val_Att_e_Ore.AnnoSolare) "
               "AND (Qry_Spese_Sostenute.IdAttivita = Qry_Val_Att_e_Ore.IdAttivita) ") +
           QStringLiteral(
               "ORDER BY Qry_Val_Att_e_Ore.AnnoSolare, Qry_Val_Att_e_Ore.Quadrimestre, Qry_Val_Att_e_Ore.IdAttivita, "
               "Qry_Val_Att_e_Ore.Cod_Gruppo, Qry_Val_Att_e_Ore.Cod_Spesa");
}

void Euro() {
    const bool copied = euroFieldsMissing(*g_dbKL5500);
    if (copied) takeSafetyCopy();
    QString description;
    bool done = false;
    try {
        kl::Transaction transaction(*g_dbKL5500);
        done = addEuroFields(*g_dbKL5500);
        if (done) transaction.commit();
    } catch (const kl::AppError& e) {
        description = e.description();
    }
    if (done) return;
    kl::MsgBox(QStringLiteral("Errore irreversibile in 'Euro': ") + description +
                   QStringLiteral(" il programma sarà terminato. Verrà ripristinato il dataBase."),
               kl::vbCritical, QStringLiteral("Viduv _KORAL55"));
    g_dbKL5500->close();
    if (copied) restoreSafetyCopy();
    kl::EndProgram();
}
