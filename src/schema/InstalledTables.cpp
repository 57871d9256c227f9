// Tables of the local database KL5500.mdb as the installation brings it.
//
// This is the structure before the start-up upgrade: fields that the upgrade
// (or the start-up initialisation) adds are absent, fields that it widens or
// retypes have their older size or type, and tables, keys and stored queries
// that it creates are not here. Columns are in their ordinal order: several
// loaders and copies work by position. Text sizes that no loader or window
// fixes follow the same data elsewhere: dossier numbers 20, municipality codes
// 6, foreign-state codes 4, names 100, contact persons 80, free texts 255.

#include "schema/SchemaDefs.h"

namespace kl::schema {

namespace {

// The dossier key as the dossier-level tables carry it.
FieldDef grupOpe() { return text("GrupOpe", 1).req(); }
FieldDef operatore() { return longInt("Operatore").req(); }
FieldDef annGest() { return text("AnnGest", 4).req(); }
FieldDef numPratica() { return text("NumPratica", 20).req(); }
FieldDef codDiret() { return byte("CodDiret").req(); }
FieldDef idAttivita() { return longInt("IdAttivita").req(); }

TableDef corsi() {
    return {"Corsi",
            {
                idAttivita(),
                text("TipoAttivita", 1),
                longInt("IdCorsoPadre"),
                longInt("IdCorsoPrincipale"),
                text("GrupOpe", 1),
                longInt("Operatore"),
                integer("ProgrAttivita"),  // text(11) after the upgrade
                text("AnnoInizio", 4),
                integer("ProgrAccorp"),
                byte("CodDiret"),
                text("AnnGest", 4),
                integer("Componente"),
                text("DenCorso", 255),  // size open: the widest text the loader may store
                text("CodAsse", 2),
                text("CodMisura", 2),
                text("CodAzione", 2),
                text("NumPratica", 20),
                text("NumDetermina", 20),  // size open
                text("DataDetermina", 10),
                integer("ProgrConvenzione"),
                text("NumProtAtto", 6),
                byte("StatoAvanzamento"),
                byte("CausaleSoppressione"),  // integer after the upgrade
                date("DataInizio"),
                date("DataFine"),
                boolean("FineCorso"),
                longInt("TotOreIter"),
                text("OreStageIter", 50),  // type open: the downloaded text is kept as sent
                text("TotIter", 50),       // type open: as above
                text("StatoIter", 50),     // type open: as above
                integer("AllieviPrevisti"),
                longInt("DurataAnnOre"),
                // Brought by the upgrade database when one is delivered; the
                // installation carries them so that it needs none.
                text("Rendicontato", 1).req().def("\"\""),
                boolean("RendicontoTrasmesso"),
                longInt("RendOre"),
                integer("RendAllM"),
                integer("RendAllF"),
            },
            {
                primaryKey({"IdAttivita"}),
                index("CorsiCodObiet",
                      {"CodAsse", "CodMisura", "CodAzione"}),  // fields open: the coding of the activity
            }};
}

TableDef direttiva() {
    return {"Direttiva",
            {
                codDiret(),
                annGest(),
                text("Descrizione", 80),
            },
            {primaryKey({"CodDiret", "AnnGest"})}};
}

TableDef impostazioni() {
    return {"Impostazioni",
            {
                text("GrupOpe", 1),
                longInt("Operatore"),
                text("AnnoSolare", 4),
                text("Quadrimestre", 2),  // "1", "2", "3" or "C"
                byte("CodDiret"),
                text("AnnGest", 4),
                text("NumPratica", 20),
            },
            {}};  // one row, no key
}

TableDef operatoreTable() {
    return {"Operatore",
            {
                grupOpe(),
                operatore(),
                text("Denominazione", 100),
                text("TipoOper", 2),
                text("CodComSL", 6),
                text("CAPSL", 5),
                text("IndirSL", 40),
                text("PrefSL", 4),
                text("TelSL", 8),
                text("RiferimentoSL", 80),  // size open
                text("ContIntCCSL", 30),
                text("ContNumCCSL", 15),
                text("ContDesBancaSL", 30),
                text("ContAgeSL", 30),
                text("ContIndirAgeSL", 30),
            },
            {primaryKey({"GrupOpe", "Operatore"})}};
}

TableDef componenti() {
    return {"Componenti",
            {
                grupOpe(),
                operatore(),
                integer("Componente").req(),
                text("TipoCompo", 2),
                text("Denominazione", 100),
                text("CodComune", 6),
                text("Indirizzo", 50),
            },
            {primaryKey({"GrupOpe", "Operatore", "Componente"})}};
}

TableDef installazione() {
    return {"Installazione",
            {
                grupOpe(), operatore(),
                longInt("NumInstall"),  // type open: read back as text, padded to four digits
            },
            {primaryKey({"GrupOpe", "Operatore"})}};
}

TableDef corsiSpeseApprovate() {
    return {"Corsi_Spese_Approvate",
            {
                idAttivita(),
                byte("Cod_Gruppo").req(),
                byte("Cod_Spesa").req(),
                byte("StatoAvanzamentoSpesa").req(),
                longInt("IdCorsoPrincipale"),
                dbl("Parametro_Spesa"),
                integer("Allievi_Valore"),
                dbl("Totale_Spesa"),
                dbl("Ore_Spesa"),  // type open: hours may arrive with decimals
                integer("Totale_Allievi"),
            },
            {primaryKey({"IdAttivita", "Cod_Gruppo", "Cod_Spesa", "StatoAvanzamentoSpesa"})}};
}

// Period columns as numbers: calendar year and period (99 = closing, 60 = rideterminato).
FieldDef annoSolareNum() { return integer("AnnoSolare").req(); }
FieldDef quadrimestreNum() { return byte("Quadrimestre").req(); }

TableDef speseSostenute() {
    return {"Spese_Sostenute",
            {
                idAttivita(),
                annoSolareNum(),
                quadrimestreNum(),
                dbl("Importo"),
                integer("Allievi_Maschi"),
                integer("Allievi_Femmine"),
            },
            {primaryKey({"IdAttivita", "AnnoSolare", "Quadrimestre"})}};
}

TableDef speseSostenuteSedeGiust() {
    return {"Spese_Sostenute_SEDEGIUST",
            {
                idAttivita(),
                annoSolareNum(),
                quadrimestreNum(),
                text("CodComSedeGiust", 6),
                text("CAPSedeGiust", 5),
                text("IndirSedeGiust", 40),
                text("PrefSedeGiust", 4),
                text("TelSedeGiust", 8),
            },
            {primaryKey({"IdAttivita", "AnnoSolare", "Quadrimestre"})}};
}

TableDef valAttEOre(const QString& name) {
    return {name,
            {
                idAttivita(),
                annoSolareNum(),
                quadrimestreNum(),
                byte("Cod_Gruppo").req(),
                byte("Cod_Spesa").req(),
                dbl("Val_Att"),  // read back rounded to a whole number
                dbl("Ore"),
            },
            {primaryKey({"IdAttivita", "AnnoSolare", "Quadrimestre", "Cod_Gruppo", "Cod_Spesa"})}};
}

// Stampati and Trasmessi: the dossier key with the period as text ("C" = closing).
QList<FieldDef> periodKeyAsText() {
    return {
        grupOpe(), operatore(),  text("AnnoSolare", 4).req(), text("Quadrimestre", 2).req(), codDiret(),
        annGest(), numPratica(),
    };
}
const QStringList kPeriodKey{"GrupOpe", "Operatore", "AnnoSolare", "Quadrimestre", "CodDiret", "AnnGest", "NumPratica"};

TableDef stampati() { return {"Stampati", periodKeyAsText(), {primaryKey(kPeriodKey)}}; }

TableDef trasmessi() {
    QList<FieldDef> fields = periodKeyAsText();
    fields << integer("NumTrasm").def("0");
    return {"Trasmessi", fields, {primaryKey(kPeriodKey)}};
}

TableDef daStampare() {
    return {"Da_Stampare",
            {
                text("GrupOpe", 1),
                longInt("Operatore"),
                text("AnnoSolare", 4),
                byte("Quadrimestre"),
                byte("CodDiret"),
                text("AnnGest", 4),
                text("NumPratica", 20),
            },
            {}};  // one-row work table
}

TableDef situazioneCorsi() {
    return {"Situazione_Corsi",
            {
                longInt("IdAttivita"),
                text("TipoAttivita", 1),
                longInt("IdCorsoPadre"),
                longInt("IdCorsoPrincipale"),
                text("GrupOpe", 1),
                longInt("Operatore"),
                integer("ProgrAttivita"),  // text(11) after the upgrade
                text("AnnoInizio", 4),
                integer("ProgrAccorp"),
                byte("CodDiret"),
                text("AnnGest", 4),
                text("DenCorso", 255),
                text("DichiarazioneCosti", 15),
            },
            {}};  // work table rebuilt at every opening
}

// Consuntivi and its work copy: one row per activity and macro-item.
TableDef consuntivi(const QString& name) {
    return {name,
            {
                idAttivita(),
                byte("Cod_Gruppo_M").req(),
                byte("Cod_Spesa_M").req(),
                longInt("IdCorsoPrincipale"),
                dbl("Totale_Spesa"),
                dbl("Totale_Spesa_Euro"),
            },
            {primaryKey({"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M"})}};
}

TableDef tblMaturati() {
    return {"TblMaturati",
            {
                idAttivita(),
                byte("Cod_Gruppo_M").req(),
                byte("Cod_Spesa_M").req(),
                dbl("Tot_Spesa"),
            },
            {primaryKey({"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M"})}};
}

TableDef tblMaturatiParziali() {
    return {"TblMaturatiParziali",
            {
                longInt("IdAttivita"),
                byte("Cod_Gruppo"),
                byte("Cod_Spesa"),
                byte("Cod_Gruppo_M"),
                byte("Cod_Spesa_M"),
                dbl("Tot_Spesa"),
            },
            {}};  // scratch table: key open, the calculators only insert and read in bulk
}

TableDef tblStMaturati() {
    return {"TblStMaturati",
            {
                idAttivita(),
                byte("Cod_Gruppo_M").req(),
                byte("Cod_Spesa_M").req(),
                dbl("Tot_Spesa"),
                dbl("Tot_Spesa_Euro"),
            },
            {primaryKey({"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M"})}};
}

TableDef rendiconti() {
    return {"Rendiconti",
            {
                grupOpe(),
                operatore(),
                annGest(),
                numPratica(),
                text("CodComRend", 6),
                text("CAPSedeRend", 5),
                text("IndirSedeRend", 40),
                text("PrefSedeRend", 4),
                text("TelSedeRend", 8),
                text("RiferimentoRend", 80),
                boolean("AmmCoincide"),
                text("CodComAmmRend", 6),
                text("CAPAmmRend", 5),
                text("IndirAmmRend", 40),
                text("PrefAmmRend", 4),
                text("TelAmmRend", 8),
                text("RiferAmmRend", 80),
                memo("RelazioneAttivita"),
                text("ContIntCC", 30),
                text("ContNumCC", 15),
                text("ContDesBanca", 30),
                text("ContIndirAge", 30),
                dbl("TotaleAnticipi"),
                dbl("TotaleAnticipiEuro"),
                text("ContAge", 30),
            },
            {primaryKey({"GrupOpe", "Operatore", "AnnGest", "NumPratica"})}};
}

// The registers of trainees and teachers share the personal columns.
TableDef allieviAnagrafica() {
    return {"AllieviAnagrafica",
            {
                text("CodFiscale", 16).req().zeroLength(false),
                text("CodFiscaleCalc", 16),
                boolean("CodFiscaleErr"),
                boolean("CodFiscaleForz"),
                text("Cognome", 30),
                text("Nome", 25),
                text("DataNascGG", 2),
                text("DataNascMM", 2),
                text("DataNascAAAA", 4),
                text("ComuneNasc", 6),
                text("EsteroNasc", 4),
                text("CittaEsteraNasc", 50),
                text("Sesso", 1),
                text("Nazionalita", 1),
                text("Cittadinanza", 3),
                text("ComuneRes", 6),
                text("EsteroRes", 4),
                text("CittaEsteraRes", 50),
                text("CapRes", 5),
                text("IndirRes", 40),
                text("PrefRes", 4),
                text("TelRes", 8),
                boolean("ConsensoInternet"),
            },
            {primaryKey({"CodFiscale"})}};
}

TableDef allieviIscrizioni() {
    return {"AllieviIscrizioni",
            {
                idAttivita(),
                text("CodFiscale", 16).req(),
                boolean("Ritirato"),
                text("Ammesso", 1),
                text("EsitoFinale", 30),
                boolean("Uditore"),
                text("PhaisingOut", 1),
                integer("OrePresenza"),
                dbl("CostoOrario"),
                dbl("CostoOrarioEuro"),
            },
            {primaryKey({"IdAttivita", "CodFiscale"})}};
}

TableDef docentiAnagrafica() {
    return {"DocentiAnagrafica",
            {
                text("CodFiscale", 16).req().zeroLength(false),
                text("CodFiscaleCalc", 16),
                boolean("CodFiscaleErr"),
                boolean("CodFiscaleForz"),
                text("Cognome", 30),
                text("Nome", 25),
                text("DataNascGG", 2),
                text("DataNascMM", 2),
                text("DataNascAAAA", 4),
                text("ComuneNasc", 6),
                text("EsteroNasc", 4),
                text("CittaEsteraNasc", 50),
                text("Sesso", 1),
                text("ComuneRes", 6),
                text("EsteroRes", 4),
                text("CittaEsteraRes", 50),
                text("CapRes", 5),
                text("IndirRes", 40),
                text("PrefRes", 4),
                text("TelRes", 8),
                text("TitoloStudio", 80),
                text("EsperienzeProf1", 255),
                text("EsperienzeProf2", 255),
                text("EsperienzeProf3", 255),
            },
            {primaryKey({"CodFiscale"})}};
}

TableDef docentiCorsi() {
    return {"DocentiCorsi",
            {
                idAttivita(),
                text("CodFiscale", 16).req(),
                integer("OreDocenza"),
                dbl("CostoOrario"),
                dbl("CostoOrarioEuro"),
                byte("TipoDocente"),
            },
            {primaryKey({"IdAttivita", "CodFiscale"})}};
}

// Staging tables of the external declaration import: the activity is named by
// its key parts, not by IdAttivita.
QList<FieldDef> stagingKey() {
    return {
        integer("ProgrAttivita").req(),  // text(11) after the upgrade
        text("AnnoInizio", 4).req(),    byte("ProgrAccorp").req(),  text("AnnGest", 4).req(),
        integer("AnnoSolare").req(),    byte("Quadrimestre").req(),
    };
}
const QStringList kStagingKey{"ProgrAttivita", "AnnoInizio", "ProgrAccorp", "AnnGest", "AnnoSolare", "Quadrimestre"};

TableDef speseSostenuteCaricaEst() {
    QList<FieldDef> fields = stagingKey();
    fields << integer("Allievi_Maschi") << integer("Allievi_Femmine") << dbl("Importo") << text("CodComSedeGiust", 6)
           << text("CAPSedeGiust", 5) << text("IndirSedeGiust", 40) << text("PrefSedeGiust", 4)
           << text("TelSedeGiust", 20) << integer("CodiceErrore");
    return {"Spese_Sostenute_CARICAEST", fields, {primaryKey(kStagingKey)}};
}

TableDef valAttEOreCaricaEst() {
    QList<FieldDef> fields = stagingKey();
    fields << byte("Cod_Gruppo").req() << byte("Cod_Spesa").req() << dbl("Val_Att") << dbl("Ore")
           << integer("CodiceErrore") << text("Controllato", 1);
    return {"Val_Att_e_Ore_CARICAEST", fields, {primaryKey(kStagingKey + QStringList{"Cod_Gruppo", "Cod_Spesa"})}};
}

// Decoding tables. They are loaded by position from the decoding files, so
// their column order is the files' field order (the key columns first); the
// upgrade appends the columns it adds after these.
TableDef asse() {
    return {"Asse",
            {
                text("CodAsse", 2).req(), annGest(), text("Descrizione", 255),  // name open: the file's third field
            },
            {primaryKey({"CodAsse", "AnnGest"})}};
}

TableDef misura() {
    return {"Misura",
            {
                text("CodAsse", 2).req(), text("CodMisura", 2).req(), annGest(),
                text("Descrizione", 255),  // name open: the file's fourth field
            },
            {primaryKey({"CodAsse", "CodMisura", "AnnGest"})}};
}

TableDef azione() {
    return {"Azione",
            {
                text("CodAsse", 2).req(), text("CodMisura", 2).req(), text("CodAzione", 2).req(), annGest(),
                text("Descrizione", 255),  // name open: the file's fifth field
            },
            {primaryKey({"CodAsse", "CodMisura", "CodAzione", "AnnGest"})}};
}

TableDef causaleSoppressione() {
    return {"CausaleSoppressione",
            {
                byte("CodCausale").req(),  // integer after the upgrade
                text("Descrizione", 50),
            },
            {primaryKey({"CodCausale"})}};
}

TableDef centriDiCosto() {
    return {"Centri_di_Costo",
            {
                byte("Cod_Gruppo").req(),
                text("Descrizione", 100),
                text("Descr_Breve", 30),
                text("Concorre_Calcolo", 1),
            },
            {primaryKey({"Cod_Gruppo"})}};
}

TableDef centriDiCostoSpese() {
    return {"Centri_di_Costo_Spese",
            {
                byte("Cod_Gruppo").req(),
                byte("Cod_Spesa").req(),
                text("Descrizione", 100),
                text("Descr_Breve", 30),
                text("Concorre_Totale_Ore", 1),
                text("Concorre_Valore_Atteso", 1),
            },
            {primaryKey({"Cod_Gruppo", "Cod_Spesa"})}};
}

TableDef cittadinanza() {
    return {"Cittadinanza",
            {
                text("CodiceCitt", 3).req(),
                text("DescrizioneCitt", 100),
                text("Nazionalita", 1),
            },
            {primaryKey({"CodiceCitt"})}};
}

TableDef comuni() {
    return {"Comuni",
            {
                text("CodComune", 6).req(),
                text("Denominazione", 100),
                text("Prov", 2),
                text("Cap", 5),
                // Brought by the upgrade database when one is delivered; the
                // installation carries them so that it needs none.
                text("Prefisso", 4),
                text("CodiceConversione", 4),
            },
            {primaryKey({"CodComune"})}};
}

TableDef nazionalita() {
    return {"Nazionalita",
            {
                text("Nazionalita", 1).req(),
                text("Descrizione", 50),
            },
            {primaryKey({"Nazionalita"})}};
}

TableDef quadrimestri() {
    return {"Quadrimestri",
            {
                byte("Quadrimestre").req(),
                text("Descrizione", 50),
            },
            {primaryKey({"Quadrimestre"})}};
}

TableDef statiEsteri() {
    return {"StatiEsteri",
            {
                // The region's three-digit key ("201"), the name, and the
                // state's place code in the tax code ("Z100"), the file's
                // third field as a municipality's is its sixth.
                text("CodStato", 4).req(),
                text("DenomStato", 100),
                text("CodiceConversione", 4),
            },
            {primaryKey({"CodStato"})}};
}

TableDef statoAvanzamento() {
    return {"StatoAvanzamento",
            {
                byte("Stato").req(),
                text("Descrizione", 100),
            },
            {primaryKey({"Stato"})}};
}

TableDef tipoDocenti() {
    return {"TipoDocenti",
            {
                byte("TipoDocente").req(),
                text("Descrizione", 50),
            },
            {primaryKey({"TipoDocente"})}};
}

// Kept by hand for the maintenance clean-up of the "DEBUG" run mode, which
// keeps only the dossiers listed here; the program never fills it.
TableDef praticheDaGestire() { return {"PraticheDaGestire", {text("NumPratica", 20)}, {}}; }

}  // namespace

QList<TableDef> installedTables() {
    return {
        corsi(),
        direttiva(),
        impostazioni(),
        operatoreTable(),
        componenti(),
        installazione(),
        corsiSpeseApprovate(),
        speseSostenute(),
        speseSostenuteSedeGiust(),
        valAttEOre("Val_Att_e_Ore"),
        valAttEOre("Val_Att_e_Ore_Provvi"),
        stampati(),
        trasmessi(),
        daStampare(),
        situazioneCorsi(),
        consuntivi("Consuntivi"),
        consuntivi("Consuntivi_Provvi"),
        tblMaturati(),
        tblMaturatiParziali(),
        tblStMaturati(),
        rendiconti(),
        allieviAnagrafica(),
        allieviIscrizioni(),
        docentiAnagrafica(),
        docentiCorsi(),
        speseSostenuteCaricaEst(),
        valAttEOreCaricaEst(),
        asse(),
        misura(),
        azione(),
        causaleSoppressione(),
        centriDiCosto(),
        centriDiCostoSpese(),
        cittadinanza(),
        comuni(),
        nazionalita(),
        quadrimestri(),
        statiEsteri(),
        statoAvanzamento(),
        tipoDocenti(),
        praticheDaGestire(),
    };
}

QList<RelationDef> installedRelations() {
    // The lookup tables point at the courses without enforcing anything; the
    // upgrade rebuilds these four when it widens or retypes their fields and
    // finds them by their tables.
    const long lookup = RelationDontEnforce | RelationRight;
    return {
        {"AsseCorsi", "Asse", "Corsi", {{"CodAsse", "CodAsse"}, {"AnnGest", "AnnGest"}}, lookup},
        {"MisuraCorsi",
         "Misura",
         "Corsi",
         {{"CodAsse", "CodAsse"}, {"CodMisura", "CodMisura"}, {"AnnGest", "AnnGest"}},
         lookup},
        {"AzioneCorsi",
         "Azione",
         "Corsi",
         {{"CodAsse", "CodAsse"}, {"CodMisura", "CodMisura"}, {"CodAzione", "CodAzione"}, {"AnnGest", "AnnGest"}},
         lookup},
        {"CausaleSoppressioneCorsi", "CausaleSoppressione", "Corsi", {{"CodCausale", "CausaleSoppressione"}}, lookup},
        // The older cascading form that the upgrade converts into a not
        // enforced one.
        {"ComponentiCorsi",
         "Componenti",
         "Corsi",
         {{"GrupOpe", "GrupOpe"}, {"Operatore", "Operatore"}, {"Componente", "Componente"}},
         RelationUpdateCascade | RelationDeleteCascade},
    };
}

}  // namespace kl::schema
