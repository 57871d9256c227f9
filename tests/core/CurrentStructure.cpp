#include "CurrentStructure.h"

#include "platform/db/Database.h"
#include "schema/DatabaseCreator.h"
#include "schema/SchemaDefs.h"

namespace {

using namespace kl::schema;

// A text field that starts as the given text ("" for the empty text).
FieldDef textDef(const QString& name, int size, const QString& defaultText) {
    return text(name, size).def(QLatin1Char('"') + defaultText + QLatin1Char('"'));
}

void addFields(kl::Database& db, const QString& tableName, const QList<FieldDef>& defs) {
    auto table = db.tableDefs()[tableName];
    kl::Fields fields = table->fields();
    for (const FieldDef& def : defs) {
        auto field = table->createField(def.name, def.type, def.type == Text ? def.size : 0);
        if (def.type == Text) field->setAllowZeroLength(def.allowZeroLength);
        if (!def.defaultValue.isEmpty()) field->setDefaultValue(kl::Variant(def.defaultValue));
        fields.append(field);
    }
}

QList<FieldDef> direttivaFields() {
    return {
        text("Decentrato", 1),
        textDef("StrutturaProgetto", 1, ""),
        boolean("RAmmesso").def("True"),
        textDef("Autocertificato", 1, "N"),
        textDef("RilevaAssunzioni", 1, "N"),
        textDef("GestioneCommittenti", 1, "N").zeroLength(false),
        textDef("ObbligoChiusura", 1, "N").zeroLength(false),
        textDef("ObbligoGiustificativi", 1, "S").zeroLength(false),
        textDef("TotContrConsuntivo", 1, ""),
        textDef("TotContrRiconosciuto", 1, ""),
        textDef("TipoAttRendiconto", 10, ""),
        textDef("DecurtazioneAllievi", 1, ""),
        textDef("ObbligoFineCorso", 1, ""),
        textDef("AssocMacrovoci", 1, ""),
        textDef("ObbligoAllieviRendicontabili", 1, ""),
        textDef("CheckList", 1, ""),
        textDef("FlagForfaitCIF", 1, ""),
        textDef("FlagPercReal", 1, ""),
        dbl("PercMINreal"),
        textDef("TipoCreaOperazione", 1, ""),
        textDef("UtilizzaCoeffIstr", 1, ""),
        byte("PercDecurtazioneAllievi"),
        textDef("StrutturaDirettiva", 2, ""),
    };
}

QList<FieldDef> corsiFields() {
    return {
        textDef("DataProtAtto", 10, ""),
        longInt("OreTeoria"),
        longInt("OrePratica"),
        longInt("OreStage"),
        integer("RendVA"),
        date("DataSoppressione"),
        textDef("Certificato", 1, ""),
        text("Prov_Pratica", 2),
        integer("RiconVA"),
        byte("CodPercorso"),
        textDef("CommittentiGestiti", 1, "N").zeroLength(false),
        textDef("CommittentiGestitiRicon", 1, "N").zeroLength(false),
        textDef("NumPraticaPadre", 20, ""),
        integer("ProgrMacrocorso"),
        longInt("IdMacrocorso"),
        dbl("ImportoDecurtazioni"),
        textDef("DecurtazioneParametro", 1, ""),
        textDef("TipoRapporto", 2, ""),
        byte("CodiceAzione"),
        integer("AllieviRendicontabili"),
        longInt("IdOperazione"),
        text("RiconosciutoAutomatico", 1),
        textDef("ModuloApprendistato", 1, "N"),
        textDef("CodiceCUP", 15, ""),
    };
}

QList<FieldDef> rendicontiFields() {
    return {
        textDef("DataStampa", 10, ""),
        textDef("PrefFaxSedeRend", 4, ""),
        textDef("FaxSedeRend", 20, ""),
        textDef("EmailRend", 80, ""),
        textDef("PrefFaxAmmRend", 4, ""),
        textDef("FaxAmmRend", 20, ""),
        textDef("EmailAmmRend", 80, ""),
        textDef("IdRevisore", 5, ""),
        longInt("NumVerbale"),
        date("DataVerbale"),
        textDef("NoteVerbale", 255, ""),
        textDef("Esito", 1, ""),
        textDef("DataRichiestaRevisore", 10, ""),
        textDef("ConsuntivoStampato", 1, ""),
        textDef("ConsuntivoTrasmesso", 1, ""),
    };
}

TableDef direttiveMultiOp() {
    FieldDef annGest = text("AnnGest", 4);
    annGest.allowZeroLength = false;
    return {"DirettiveMultiOp", {byte("CodDiret"), annGest}, {}};
}

TableDef caratteristiche() {
    return {"Caratteristiche",
            {integer("CodArgomento").req(), integer("CodCaratteristica").req(), byte("CodDiret").req(),
             text("NumPratica", 20).req().zeroLength(false), text("AnnGest", 4).req().zeroLength(false),
             text("Descrizione", 100), longInt("IdAttivita").req(), text("Risposta", 1), text("RispostaValidata", 1),
             text("RispostaCertificata", 1)},
            {primaryKey({"CodArgomento", "CodCaratteristica", "CodDiret", "AnnGest", "IdAttivita"}, "ID")}};
}

TableDef aziendeCorsi() {
    return {"AziendeCorsi",
            {longInt("IdAttivita").req(),
             text("NumPratica", 20).req().zeroLength(false),
             text("AnnGest", 4).req().zeroLength(false),
             text("AzIpAddress", 20).req().zeroLength(false),
             longInt("AzCodice").req(),
             text("AzGruppoOperatore", 1).req().zeroLength(false),
             longInt("AzCodOperatore").req(),
             text("AzDenominazione", 250),
             longInt("AzCompSubCodice").req(),
             text("AzCompDenominazione", 250),
             text("AzCodFiscale", 16),
             text("Dimensioni", 5),
             dbl("ContribPubblico"),
             dbl("ContribPrivato"),
             dbl("CostoTotale"),
             text("CodSettoreComparto", 2),
             longInt("NumDipendenti"),
             longInt("NumAllievi"),
             text("Destinatario", 1),
             integer("CodQuartiere"),
             integer("PercMinPrivato"),
             integer("StatoAvanzamento").req(),
             text("MenoDi15Dip", 1),
             dbl("CofRedditoAllievi"),
             dbl("AltroCof")},
            {primaryKey({"IdAttivita", "AzIpAddress", "AzCodice", "AzCompSubCodice", "StatoAvanzamento"}, "ID")}};
}

}  // namespace

void addCurrentStructure(kl::Database& local) {
    addFields(local, "Direttiva", direttivaFields());
    addFields(local, "Corsi", corsiFields());
    addFields(local, "Rendiconti", rendicontiFields());
    addFields(local, "Impostazioni", {text("Valuta", 4)});
    addFields(local, "Corsi_Spese_Approvate", {dbl("Euro"), dbl("TotEuro")});
    DatabaseDef tables;
    tables.tables = {direttiveMultiOp(), caratteristiche(), aziendeCorsi()};
    applyDefinition(local, tables);
}
