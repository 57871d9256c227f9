#include "ChecksStructure.h"

#include "platform/db/Database.h"
#include "schema/DatabaseCreator.h"
#include "schema/SchemaDefs.h"

namespace {

using namespace kl::schema;

TableDef riconosciuti() {
    return {"Riconosciuti",
            {longInt("IdAttivita").req(), byte("Cod_Gruppo_M").req(), byte("Cod_Spesa_M").req(),
             longInt("IdCorsoPrincipale"), dbl("Totale_Spesa"), dbl("Totale_Spesa_Euro"), integer("NumAllievi")},
            {primaryKey({"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M"})}};
}

TableDef aziendeCorsiDichiarazioni() {
    return {"AziendeCorsiDichiarazioni",
            {longInt("IdAttivita").req(), text("AnnoSolare", 4).req(), byte("Quadrimestre").req(),
             text("AzIpAddress", 20).req(), longInt("AzCodice").req(), longInt("AzCompSubCodice").req(),
             integer("NumAllievi"), dbl("ContribPubblico"), dbl("ContribPrivato"), dbl("CostoTotale")},
            {primaryKey({"IdAttivita", "AnnoSolare", "Quadrimestre", "AzIpAddress", "AzCodice", "AzCompSubCodice"},
                        "ID")}};
}

TableDef caratteristicheDecurtazioni() {
    return {"CaratteristicheDecurtazioni",
            {integer("CodArgomento").req(), byte("CodDiret").req(), text("AnnGest", 4).req(),
             integer("CodCaratteristica").req(), text("SigProv", 2), dbl("PercDecurtazione")},
            {}};
}

TableDef verbaleSvincoloSaldo() {
    return {"VerbaleSvincoloSaldo",
            {text("GrupOpe", 1).req(), longInt("Operatore").req(), text("AnnGest", 4).req(),
             text("NumPratica", 20).req(), longInt("NumVerbale"), date("DataVerbale")},
            {primaryKey({"GrupOpe", "Operatore", "AnnGest", "NumPratica"})}};
}

TableDef corsiCheckList() {
    return {"CorsiCheckList",
            {longInt("IdAttivita").req(), text("Periodo", 1).req(), integer("CodItem").req(),
             longInt("IdOperazione").req(), text("VoceCompleta", 1)},
            {primaryKey({"IdAttivita", "Periodo", "CodItem"}, "ID")}};
}

TableDef operazioneCheckList() {
    return {"OperazioneCheckList",
            {longInt("IdOperazione").req(), text("Periodo", 1).req(), integer("CodItem").req(),
             text("VoceCompleta", 1)},
            {primaryKey({"IdOperazione", "Periodo", "CodItem"}, "ID")}};
}

TableDef operazioneNumCheckList() {
    return {"OperazioneNumCheckList",
            {longInt("IdOperazione").req(), text("Periodo", 1).req(), longInt("NumCheckList").req()},
            {primaryKey({"IdOperazione", "Periodo"}, "ID")}};
}

}  // namespace

void addCheckStructure(kl::Database& local) {
    for (const char* column :
         {"Stampati ADD COLUMN DataStampa TEXT(10)", "AllieviIscrizioni ADD COLUMN AzIpAddress TEXT(20)",
          "AllieviIscrizioni ADD COLUMN AzCodice LONG", "AllieviIscrizioni ADD COLUMN AzCompSubCodice LONG"})
        local.execute(QStringLiteral("ALTER TABLE ") + QString::fromLatin1(column), kl::FailOnError);
    DatabaseDef tables;
    tables
        .tables = {riconosciuti(),   aziendeCorsiDichiarazioni(), caratteristicheDecurtazioni(), verbaleSvincoloSaldo(),
                   corsiCheckList(), operazioneCheckList(),       operazioneNumCheckList()};
    applyDefinition(local, tables);
}
