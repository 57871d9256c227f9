#include "schema/upgrade/ProvinceAuditorTables.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "schema/SchemaDefs.h"
#include "schema/DatabaseCreator.h"
#include "schema/upgrade/CoreTableCreation.h"
#include "schema/upgrade/UpgradeSupport.h"

using namespace kl::schema;
using kl::upgrade::hasQuery;
using kl::upgrade::hasTable;

namespace province_auditor_detail {

// A text field as the engine makes a new one: the empty text refused.
FieldDef newText(const QString& name, int size) { return {name, Text, size, false, false, {}, false}; }
// An optional text that accepts the empty text.
FieldDef optionalText(const QString& name, int size) { return {name, Text, size, false, true, {}, false}; }

TableDef provinceIndir() {
    return {QStringLiteral("ProvinceIndir"),
            {
                newText(QStringLiteral("PROV"), 2).req(),
                optionalText(QStringLiteral("Direzione"), 100),
                optionalText(QStringLiteral("Settore"), 50),
                optionalText(QStringLiteral("Indirizzo"), 50),
                optionalText(QStringLiteral("CAP"), 5),
                optionalText(QStringLiteral("Comune"), 30),
            },
            {primaryKey({QStringLiteral("PROV")})}};
}

TableDef revisoreAnagrafica() {
    FieldDef dataDM = date(QStringLiteral("Data_DM_Iscrizione"));
    FieldDef dataPubbli = date(QStringLiteral("Data_Pubbli_Iscrizione"));
    return {QStringLiteral("RevisoreAnagrafica"),
            {
                newText(QStringLiteral("IdRevisore"), 5).req(),
                newText(QStringLiteral("CodiceFiscale"), 16).req(),
                newText(QStringLiteral("Nome"), 25).req(),
                newText(QStringLiteral("Cognome"), 30).req(),
                optionalText(QStringLiteral("Societa"), 100),
                newText(QStringLiteral("Indirizzo"), 50).req(),
                newText(QStringLiteral("Cod_Comune"), 6).req(),
                optionalText(QStringLiteral("Cap"), 5),
                newText(QStringLiteral("Prefisso_Tel"), 4).req(),
                newText(QStringLiteral("Numero_Tel"), 10).req(),
                optionalText(QStringLiteral("Prefisso_Fax"), 4),
                optionalText(QStringLiteral("Numero_Fax"), 10),
                optionalText(QStringLiteral("E_mail"), 80),
                newText(QStringLiteral("Num_DM_Iscrizione"), 50).req(),
                dataDM.req(),
                newText(QStringLiteral("Num_Pubbli_Iscrizione"), 50).req(),
                dataPubbli.req(),
            },
            {primaryKey({QStringLiteral("IdRevisore")})}};
}

// The marker of the post-patch corrections, written whole or not at all.
// Opening a file for output where nothing can be written: the original's 75.
[[noreturn]] void raisePathFileAccess() { throw kl::AppError(75, kl::standardErrorDescription(75)); }

void writePatchMarker() {
    if (!kl::writeWholeFile(kl::inProgramFolder(QStringLiteral("ApplicaPatch.log")),
                            "Aggiornamento alla versione 3.5.0\r\n"))
        raisePathFileAccess();
}

}  // namespace province_auditor_detail

using namespace province_auditor_detail;

QString sqlQryRevAnag() {
    return QStringLiteral(
        "SELECT RevisoreAnagrafica.*, Comuni.Denominazione, Comuni.Cap, Comuni.Prov, Comuni.Prefisso, "
        "Comuni.CodiceConversione FROM Comuni RIGHT JOIN RevisoreAnagrafica ON Comuni.CodComune = "
        "RevisoreAnagrafica.Cod_Comune;");
}

void Crea_ProvinceIndir(bool& esito) {
    esito = kl::upgrade::runTrappedStep(QStringLiteral("Crea_ProvinceIndir"), [] {
        kl::Database& db = *g_dbKL5500;
        if (!hasTable(db, QStringLiteral("ProvinceIndir"))) {
            kl::Transaction transaction(db);
            kl::schema::appendTableThenIndexes(db, provinceIndir());
            transaction.commit();
        }
        return hasTable(db, QStringLiteral("ProvinceIndir"));
    });
}

void Crea_RevisoreAnagrafica(bool& esito) {
    esito = kl::upgrade::runTrappedStep(QStringLiteral("Crea_RevisoreAnagrafica"), [] {
        kl::Database& db = *g_dbKL5500;
        const bool tableMissing = !hasTable(db, QStringLiteral("RevisoreAnagrafica"));
        if (tableMissing) writePatchMarker();
        kl::Transaction transaction(db);
        if (tableMissing) kl::schema::appendTableThenIndexes(db, revisoreAnagrafica());
        if (!hasQuery(db, QStringLiteral("QryRevAnag"))) {
            db.createQueryDef(QStringLiteral("QryRevAnag"), sqlQryRevAnag());
            db.queryDefs().refresh();
        }
        transaction.commit();
        return hasTable(db, QStringLiteral("RevisoreAnagrafica")) && hasQuery(db, QStringLiteral("QryRevAnag"));
    });
}
