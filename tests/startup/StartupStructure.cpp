#include "StartupStructure.h"

#include "platform/db/Database.h"
#include "schema/DatabaseCreator.h"
#include "schema/SchemaDefs.h"

namespace {

using namespace kl::schema;

FieldDef obbligatorio(FieldDef field) {
    field.required = true;
    if (field.type == Text || field.type == Memo) field.allowZeroLength = false;
    return field;
}

// The items of a check list after the key column (IdAttivita or IdOperazione).
QList<FieldDef> vociCheckList(bool conOperazione) {
    QList<FieldDef> campi{
        obbligatorio(text("Periodo", 1)),
        integer("CodItem").req(),
        obbligatorio(memo("DescControllo")),
        byte("NumSequenzaItem"),
        byte("IdIndice").req(),
        obbligatorio(text("CodIndice", 2)),
        text("DescIndice", 100),
        byte("IdIndicatore").req(),
        obbligatorio(text("CodIndicatore", 4)),
        text("DescIndicatore", 100),
        longInt("NumCheckList").req(),
        obbligatorio(text("CodTipoCheckList", 3)),
        obbligatorio(text("FlagLuogoControllo", 1)),
    };
    if (conOperazione) campi << longInt("IdOperazione").req();
    campi << date("DataCreazione") << text("MatrUtente", 10) << longInt("Id_Convenzione").req() << text("TipoRata", 1)
          << byte("ProgrRata") << text("Verifica", 2) << text("Esito", 2) << text("Motivazione", 255)
          << text("Raccomandazioni", 255) << obbligatorio(text("FlagStampata", 1)) << date("DataStampa")
          << obbligatorio(text("FlagBloccante", 1)) << obbligatorio(text("VoceCompleta", 1))
          << text("SchedaCompleta", 1);
    return campi;
}

TableDef corsiCheckListCompleta() {
    QList<FieldDef> campi{longInt("IdAttivita").req()};
    campi << vociCheckList(true);
    return {"CorsiCheckList", campi, {primaryKey({"IdAttivita", "Periodo", "CodItem"}, "ID")}};
}

TableDef corsiNumCheckListCompleta() {
    return {"CorsiNumCheckList",
            {longInt("IdAttivita").req(), obbligatorio(text("Periodo", 1)), longInt("NumCheckList").req()},
            {primaryKey({"IdAttivita", "Periodo"}, "ID")}};
}

TableDef operazioneCheckListCompleta() {
    QList<FieldDef> campi{longInt("IdOperazione").req()};
    campi << vociCheckList(false);
    return {"OperazioneCheckList", campi, {primaryKey({"IdOperazione", "Periodo", "CodItem"}, "ID")}};
}

TableDef operazioneNumCheckListCompleta() {
    return {"OperazioneNumCheckList",
            {longInt("IdOperazione").req(), obbligatorio(text("Periodo", 1)), longInt("NumCheckList").req(),
             obbligatorio(text("AssePor4", 10)), longInt("IdConvenzione").req(),
             obbligatorio(text("Denominazione", 255)), text("PeriodoAttuazIni", 10), text("PeriodoAttuazFine", 10),
             dbl("ImportoApprovato").req()},
            {primaryKey({"IdOperazione", "Periodo"}, "ID")}};
}

TableDef dichiarazioniAziende() {
    return {"AziendeCorsiDichiarazioni",
            {longInt("IdAttivita").req(), text("AnnoSolare", 4).req(), byte("Quadrimestre").req(),
             text("AzIpAddress", 20).req(), longInt("AzCodice").req(), longInt("AzCompSubCodice").req(),
             integer("NumAllievi"), dbl("ContribPubblico"), dbl("ContribPrivato"), dbl("CostoTotale")},
            {primaryKey({"IdAttivita", "AnnoSolare", "Quadrimestre", "AzIpAddress", "AzCodice", "AzCompSubCodice"},
                        "ID")}};
}

TableDef riconosciutiMacrovoci() {
    return {"Riconosciuti",
            {longInt("IdAttivita").req(), byte("Cod_Gruppo_M").req(), byte("Cod_Spesa_M").req(),
             longInt("IdCorsoPrincipale"), dbl("Totale_Spesa"), dbl("Totale_Spesa_Euro")},
            {primaryKey({"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M"})}};
}

}  // namespace

void addStartupStructure(kl::Database& local) {
    for (const char* modifica : {
             "Corsi ADD COLUMN RendOreTeoria LONG",
             "Corsi ADD COLUMN RendOrePratica LONG",
             "Corsi ADD COLUMN RendOreStage LONG",
             "Corsi ADD COLUMN RiconOre LONG",
             "Corsi ADD COLUMN RiconOreTeoria LONG",
             "Corsi ADD COLUMN RiconOrePratica LONG",
             "Corsi ADD COLUMN RiconOreStage LONG",
             "Corsi ADD COLUMN ConteggioContrPrivato BYTE",
             "Spese_Sostenute ADD COLUMN ContribPrivatoEuro DOUBLE",
             "AllieviIscrizioni ADD COLUMN OreModulo SHORT",
             "Centri_di_Costo_Spese ADD COLUMN Cod_Conteggio SHORT",
             "Centri_di_Costo ADD COLUMN Concorre_Fonti TEXT(1)",
             "Operatore ALTER COLUMN TelSL TEXT(20)",
             "Rendiconti ALTER COLUMN TelSedeRend TEXT(20)",
             "Rendiconti ALTER COLUMN TelAmmRend TEXT(20)",
             "Spese_Sostenute_SEDEGIUST ALTER COLUMN TelSedeGiust TEXT(20)",
         })
        local.execute(QStringLiteral("ALTER TABLE ") + QString::fromLatin1(modifica), kl::FailOnError);
    local.execute(QStringLiteral("SELECT NumPratica, CodDiret, AnnGest, Quadrimestre AS R1TX, Quadrimestre AS Avvisa "
                                 "INTO AAAnomaliaSpesa_35_6 FROM Trasmessi WHERE NumPratica = '0'"),
                  kl::FailOnError);
    DatabaseDef tables;
    tables.tables = {corsiCheckListCompleta(),         corsiNumCheckListCompleta(), operazioneCheckListCompleta(),
                     operazioneNumCheckListCompleta(), dichiarazioniAziende(),      riconosciutiMacrovoci()};
    applyDefinition(local, tables);
}
