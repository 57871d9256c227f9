// Tables of the sibling receipts database TenutaDoc.mdb that this program
// reads and writes. The database belongs to the receipts program: only the
// tables and columns this program relies on are described, in their current
// version (the version check asks for 359 or later and the column TipoPOR).
// Work tables that this program drops and creates itself are not here, except
// GiustifCorsiAssoc, which a stored query reads.

#include "schema/SchemaDefs.h"

namespace kl::schema {

// Named apart from the installed database's tables of the same names.
namespace receipts {
namespace {

FieldDef grupOpe() { return text("GrupOpe", 1).req(); }
FieldDef operatore() { return longInt("Operatore").req(); }
FieldDef progrGiustificativo() { return text("ProgrGiustificativo", 6).req(); }
FieldDef annualitaCif() { return text("AnnualitaCif", 4).req(); }

// One row per receipt. The first thirty columns are those the transmission
// writers copy, in their order; the central-number mark of a reload, the
// admissibility outcome and the receipt's state follow.
TableDef elencoGiustif() {
    return {"ElencoGiustif",
            {
                grupOpe(),
                operatore(),
                progrGiustificativo(),
                byte("TipoGiustif"),
                text("Descrizione", 255),
                text("NumFattura", 50),
                date("Data"),
                text("Riferimento", 255),
                text("Riferimento_CodFisc", 16),
                date("DataQuietanza"),
                dbl("ImponibileTot"),
                dbl("ImponibileTotEuro"),
                dbl("IVATot"),
                dbl("IVATotEuro"),
                dbl("AltriOneri"),
                dbl("AltriOneriEuro"),
                dbl("ImportoTotale"),
                dbl("ImportoTotaleEuro"),
                dbl("ImportoParziale"),
                dbl("ImportoParzialeEuro"),
                text("CodPag", 2),
                text("AltroPag", 100),
                text("NumFatturaAcc", 50),
                date("DataFatturaAcc"),
                text("CodFiscFatturaAcc", 16),
                text("CostoIndirettoFunzionamento", 1),
                boolean("DocumentoVidimato"),
                annualitaCif(),
                text("PartnerCodFiscale", 16),
                text("PartnerDenom", 255),
                text("Stato", 50),  // meaning open: read by checks only
                text("AnnoSolare", 4),
                text("ProgrGiustificativo_UT", 6),
                text("GrupOpe_UT", 1),
                longInt("Operatore_UT"),
                text("Ammissibile", 1),
                text("AmmissibileNote", 255),
                text("Verificato", 1),
            },
            {primaryKey({"GrupOpe", "Operatore", "ProgrGiustificativo", "AnnualitaCif"})}};
}

// Quote shares of a receipt charged to an activity. The loaders add rows
// without giving CodGiustificativo: it is a counter.
QList<FieldDef> giustifCorsiFields(bool counterKey) {
    FieldDef key = longInt("CodGiustificativo");
    if (counterKey) key.req().counter();
    return {
        key,
        text("GrupOpe", 1),
        longInt("Operatore"),
        text("ProgrGiustificativo", 6),
        longInt("IdAttivita"),
        text("CodVoceSpesa", 1),
        byte("CodSottoVoceSpesa"),
        dbl("PercAttribuzione"),
        dbl("QuotaParte"),
        currency("QuotaParteEuro"),
        currency("RiconosciutoQuotaParte"),
        boolean("TXconR1"),
        text("AnnualitaCIF", 4),
        text("ConsuntivoStampato", 1),
        text("RevisoreRichiesto", 1),
        integer("TotDocumentiCif"),
        text("QPdelegata", 1),
        text("AnnoSolare", 4),
        text("AnnoSolareQP", 4),
        text("CodTrimestre", 1),
    };
}

TableDef giustifCorsi() { return {"GiustifCorsi", giustifCorsiFields(true), {primaryKey({"CodGiustificativo"})}}; }

// Rebuilt by the associated-items print as a copy of the dossier's quote
// shares; present from the start so that QryRiepilogoAssoc always has it.
TableDef giustifCorsiAssoc() { return {"GiustifCorsiAssoc", giustifCorsiFields(false), {}}; }

// Quote shares of a receipt charged to the training body's seat (CIF).
TableDef giustifSede() {
    return {"GiustifSede",
            {
                grupOpe(),
                operatore(),
                progrGiustificativo(),
                annualitaCif(),
                text("CodVoceSpesa", 1).req(),
                byte("CodSottoVoceSpesa").req(),
                currency("QuotaParteEuro").def("0"),
            },
            {primaryKey(
                {"GrupOpe", "Operatore", "ProgrGiustificativo", "AnnualitaCif", "CodVoceSpesa", "CodSottoVoceSpesa"})}};
}

// The receipts program's own copy of the dossiers' activities.
TableDef corsi() {
    return {"Corsi",
            {
                longInt("IdAttivita").req(), text("TipoAttivita", 1),
                longInt("IdCorsoPadre"),     longInt("IdCorsoPrincipale"),
                text("GrupOpe", 1),          longInt("Operatore"),
                text("ProgrAttivita", 11),   text("AnnoInizio", 4),
                integer("ProgrAccorp"),      byte("CodDiret"),
                text("AnnGest", 4),          integer("Componente"),
                text("DenCorso", 255),       text("NumPratica", 20),
                text("NumDetermina", 20),    text("DataDetermina", 10),
                byte("CodPercorso"),         byte("TipoPOR"),
                text("Certificato633", 1),   integer("CausaleSoppressione"),
            },
            {primaryKey({"IdAttivita"})}};
}

TableDef componenti() {
    return {"Componenti",
            {
                grupOpe(),
                operatore(),
                integer("Componente").req(),
                text("TipoCompo", 2),
                text("Denominazione", 100),
                text("Indirizzo", 50),
            },
            {primaryKey({"GrupOpe", "Operatore", "Componente"})}};
}

TableDef operatoreTable() {
    return {"Operatore",
            {
                grupOpe(), operatore(), text("Denominazione", 100), text("ForfaitCIF", 1),
                text("RegimeContabile", 10),  // values open: passed through to the transmission files
            },
            {primaryKey({"GrupOpe", "Operatore"})}};
}

TableDef installazione() { return {"Installazione", {longInt("Versione")}, {}}; }

TableDef direttiva() {
    return {"Direttiva",
            {
                byte("CodDiret").req(),
                text("AnnGest", 4).req(),
                text("Descrizione", 250),
                text("FlagForfaitCIF", 1),
            },
            {primaryKey({"CodDiret", "AnnGest"})}};
}

TableDef convenzioneSceltaCifAnnualita() {
    return {"ConvenzioneSceltaCIFAnnualita",
            {
                text("NumPratica", 20).req(),
                text("ForfaitCIF", 1),
            },
            {primaryKey({"NumPratica"})}};
}

TableDef vociSpesa() {
    return {"VociSpesa",
            {
                text("CodVoceSpesa", 1).req(),
                text("Descrizione", 100),
            },
            {primaryKey({"CodVoceSpesa"})}};
}

// No key: the associated-items print replaces its rows with the associated
// sub-items, where two items' sub-items may meet under one letter.
TableDef sottoVociSpesa() {
    return {"SottoVociSpesa",
            {
                text("CodVoceSpesa", 1),
                byte("CodSottoVoceSpesa"),
                text("Descrizione", 100),
                text("AssocVoceSpesa", 1),
            },
            {}};
}

TableDef vociSpesaDirettiva() {
    return {"VociSpesaDirettiva",
            {
                byte("CodDocumento").req(),  // the directive code
                text("AnnoGestione", 4).req(),
                text("CodVoceSpesa", 1).req(),
                text("CostoIndirettoFunzionamento", 1),
            },
            {primaryKey({"CodDocumento", "AnnoGestione", "CodVoceSpesa"})}};
}

TableDef aziendeCorsi() {
    return {"AziendeCorsi",
            {
                longInt("IdAttivita"),
                text("AzGruppoOperatore", 1),
                longInt("AzCodOperatore"),
            },
            {}};
}

TableDef corsiVociDelega() {
    return {"CorsiVociDelega",
            {
                longInt("IdAttivita").req(),
                text("CodVoceSpesa", 1).req(),
                byte("CodSottoVoceSpesa").req(),
            },
            {primaryKey({"IdAttivita", "CodVoceSpesa", "CodSottoVoceSpesa"})}};
}

TableDef corsiPartner() {
    return {"CorsiPartner",
            {
                longInt("IdAttivita").req(),
                text("CodFiscale", 16).req(),
                text("Denominazione", 255),
            },
            {primaryKey({"IdAttivita", "CodFiscale"})}};
}

// Work tables that this program empties and fills but never creates.
TableDef sommaVociCorsi() {
    return {"SommaVociCorsi",
            {
                longInt("IdAttivita"),
                text("CodVoceSpesa", 1),
                text("NumPratica", 20),
                dbl("SommaVoceCorso"),
                dbl("SommaRiconosciuto"),
                dbl("TotGenerale"),
                dbl("TotGenRiconosciuto"),
                integer("TotDocVid"),
            },
            {}};
}

TableDef subTotaliQp() {
    return {"SubTotaliQP",
            {
                text("CodVoceSpesa", 1),
                byte("CodSottoVoceSpesa"),
                text("IdPostazione", 10),
                dbl("SubTotaleQP"),  // whole lire; a double holds sums beyond a long
                dbl("SubTotaleQPEuro"),
                dbl("TotaleAnnualita"),
            },
            {}};
}

// Lookups behind the receipt-type and payment descriptions of QryRiepilogo
// (their names and columns are this database's own).
TableDef tipoGiustificativi() {
    return {"TipoGiustificativi",
            {
                byte("TipoGiustif").req(),
                text("Descrizione", 50),
            },
            {primaryKey({"TipoGiustif"})}};
}

TableDef tipoPagamento() {
    return {"TipoPagamento",
            {
                text("CodPag", 2).req(),
                text("Descrizione", 100),
                text("DesPagStampa", 100),
            },
            {primaryKey({"CodPag"})}};
}

// Kept by hand for the maintenance clean-up of the "DEBUG" run mode.
TableDef praticheDaGestire() { return {"PraticheDaGestire", {text("NumPratica", 20)}, {}}; }

QList<TableDef> tables() {
    return {
        elencoGiustif(),
        giustifCorsi(),
        giustifCorsiAssoc(),
        giustifSede(),
        corsi(),
        componenti(),
        operatoreTable(),
        installazione(),
        direttiva(),
        convenzioneSceltaCifAnnualita(),
        vociSpesa(),
        sottoVociSpesa(),
        vociSpesaDirettiva(),
        aziendeCorsi(),
        corsiVociDelega(),
        corsiPartner(),
        sommaVociCorsi(),
        subTotaliQp(),
        tipoGiustificativi(),
        tipoPagamento(),
        praticheDaGestire(),
    };
}

}  // namespace
}  // namespace receipts

QList<TableDef> receiptsTables() { return receipts::tables(); }

}  // namespace kl::schema
