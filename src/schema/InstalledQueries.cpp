// Stored queries of the local database KL5500.mdb as the installation brings
// them, in the original engine's dialect.
//
// Several are in their older form: the start-up upgrade adds output columns to
// them (before their first FROM) or rewrites them at every start, and it
// decides from their text whether they are current. Queries that the upgrade
// creates when they are missing are not here. Where two sources give a column
// of the same name, the engine names the output column "Table.Field", and the
// callers read it by that name.

#include "schema/SchemaDefs.h"

namespace kl::schema {

namespace {

QString join(std::initializer_list<const char*> parts) {
    QString sql;
    for (const char* part : parts) sql += QString::fromUtf8(part);
    return sql;
}

// Approved spending items of each activity (stage 18) with the identification
// of the activity and of its principal course and the cost-centre data. The
// upgrade appends Euro and TotEuro of Corsi_Spese_Approvate.
QueryDef qryCorsiSpeseApprovate() {
    return {"Qry_Corsi_Spese_Approvate",
            join({"SELECT Corsi_Spese_Approvate.IdAttivita, Corsi.GrupOpe, Corsi.Operatore, Corsi.ProgrAttivita, ",
                  "Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.AnnGest, Corsi.DenCorso, Corsi_1.GrupOpe, ",
                  "Corsi_1.Operatore, Corsi_1.ProgrAttivita, Corsi_1.AnnoInizio, Corsi_1.ProgrAccorp, ",
                  "Corsi_1.AnnGest, Corsi_1.DenCorso, Corsi_Spese_Approvate.Cod_Gruppo, Centri_di_Costo.Descrizione, ",
                  "Corsi_Spese_Approvate.Cod_Spesa, Centri_di_Costo_Spese.Descr_Breve, ",
                  "Corsi_Spese_Approvate.StatoAvanzamentoSpesa, Corsi_Spese_Approvate.IdCorsoPrincipale, ",
                  "Corsi_Spese_Approvate.Parametro_Spesa, Corsi_Spese_Approvate.Ore_Spesa, ",
                  "Corsi_Spese_Approvate.Allievi_Valore, Corsi_Spese_Approvate.Totale_Allievi, ",
                  "Corsi_Spese_Approvate.Totale_Spesa, Centri_di_Costo.Concorre_Calcolo ",
                  "FROM (((Corsi_Spese_Approvate INNER JOIN Corsi ON Corsi_Spese_Approvate.IdAttivita = "
                  "Corsi.IdAttivita) ",
                  "LEFT JOIN Corsi AS Corsi_1 ON Corsi_Spese_Approvate.IdCorsoPrincipale = Corsi_1.IdAttivita) ",
                  "LEFT JOIN Centri_di_Costo ON Corsi_Spese_Approvate.Cod_Gruppo = Centri_di_Costo.Cod_Gruppo) ",
                  "LEFT JOIN Centri_di_Costo_Spese ON (Corsi_Spese_Approvate.Cod_Gruppo = "
                  "Centri_di_Costo_Spese.Cod_Gruppo) ",
                  "AND (Corsi_Spese_Approvate.Cod_Spesa = Centri_di_Costo_Spese.Cod_Spesa) ",
                  "WHERE Corsi_Spese_Approvate.StatoAvanzamentoSpesa=18;"})};
}

// Declared periods with the activity; the upgrade appends Euro, then rewrites
// it with the directive's layout and project structure.
QueryDef qrySpeseSostenute() {
    return {"Qry_Spese_Sostenute",
            join({"SELECT Spese_Sostenute.IdAttivita, Corsi.GrupOpe, Corsi.Operatore, Corsi.ProgrAttivita, ",
                  "Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.AnnGest, Corsi.DenCorso, Spese_Sostenute.AnnoSolare, ",
                  "Spese_Sostenute.Quadrimestre, Quadrimestri.Descrizione, Spese_Sostenute.Importo, ",
                  "Spese_Sostenute.Allievi_Maschi, Spese_Sostenute.Allievi_Femmine, Corsi.CodDiret, Corsi.NumPratica ",
                  "FROM Quadrimestri INNER JOIN (Corsi INNER JOIN Spese_Sostenute ON Corsi.IdAttivita = "
                  "Spese_Sostenute.IdAttivita) ",
                  "ON Quadrimestri.Quadrimestre = Spese_Sostenute.Quadrimestre;"})};
}

// The office holding the receipts of a declared period, with the dossier key
// of the activity and the municipality's name and province.
QueryDef qrySpeseSostenuteSedeGiust() {
    return {"Qry_Spese_Sostenute_SEDEGIUST",
            join({"SELECT Spese_Sostenute_SEDEGIUST.IdAttivita, Spese_Sostenute_SEDEGIUST.AnnoSolare, ",
                  "Spese_Sostenute_SEDEGIUST.Quadrimestre, Corsi.GrupOpe, Corsi.Operatore, Corsi.AnnGest, ",
                  "Corsi.NumPratica, Comuni.Denominazione, Comuni.Prov, Spese_Sostenute_SEDEGIUST.CodComSedeGiust, ",
                  "Spese_Sostenute_SEDEGIUST.CAPSedeGiust, Spese_Sostenute_SEDEGIUST.IndirSedeGiust, ",
                  "Spese_Sostenute_SEDEGIUST.TelSedeGiust ",
                  "FROM (Spese_Sostenute_SEDEGIUST INNER JOIN Corsi ON Spese_Sostenute_SEDEGIUST.IdAttivita = "
                  "Corsi.IdAttivita) ",
                  "LEFT JOIN Comuni ON Spese_Sostenute_SEDEGIUST.CodComSedeGiust = Comuni.CodComune;"})};
}

// The one-row print table with the operator, period and directive names; the
// start-up rewrites it with the euro total and the print date.
QueryDef qryStampa() {
    return {"Qry_Stampa",
            join(
                {"SELECT Da_Stampare.GrupOpe, Da_Stampare.Operatore, Operatore.Denominazione, Da_Stampare.AnnoSolare, ",
                 "Da_Stampare.Quadrimestre, Quadrimestri.Descrizione, Da_Stampare.CodDiret, Da_Stampare.AnnGest, ",
                 "Direttiva.Descrizione, Da_Stampare.NumPratica ",
                 "FROM ((Da_Stampare INNER JOIN Operatore ON (Da_Stampare.GrupOpe = Operatore.GrupOpe) ",
                 "AND (Da_Stampare.Operatore = Operatore.Operatore)) ",
                 "INNER JOIN Quadrimestri ON Da_Stampare.Quadrimestre = Quadrimestri.Quadrimestre) ",
                 "LEFT JOIN Direttiva ON (Da_Stampare.CodDiret = Direttiva.CodDiret) AND (Da_Stampare.AnnGest = "
                 "Direttiva.AnnGest);"})};
}

// Values and hours per activity, period and item; the upgrade adds the item's
// counting code, then rewrites it at every start.
QueryDef qryValAttEOre() {
    return {
        "Qry_Val_Att_e_Ore",
        join(
            {"SELECT Val_Att_e_Ore.IdAttivita, Corsi.GrupOpe, Corsi.Operatore, Corsi.ProgrAttivita, Corsi.AnnoInizio, ",
             "Corsi.ProgrAccorp, Corsi.AnnGest, Corsi.DenCorso, Val_Att_e_Ore.AnnoSolare, Val_Att_e_Ore.Quadrimestre, ",
             "Quadrimestri.Descrizione, Val_Att_e_Ore.Cod_Gruppo, Centri_di_Costo.Descrizione, "
             "Val_Att_e_Ore.Cod_Spesa, ",
             "Centri_di_Costo_Spese.Descr_Breve, Val_Att_e_Ore.Val_Att, Val_Att_e_Ore.Ore ",
             "FROM Quadrimestri INNER JOIN (Corsi INNER JOIN (Centri_di_Costo_Spese RIGHT JOIN (Centri_di_Costo ",
             "RIGHT JOIN Val_Att_e_Ore ON Centri_di_Costo.Cod_Gruppo = Val_Att_e_Ore.Cod_Gruppo) ",
             "ON (Centri_di_Costo_Spese.Cod_Spesa = Val_Att_e_Ore.Cod_Spesa) AND (Centri_di_Costo_Spese.Cod_Gruppo = "
             "Val_Att_e_Ore.Cod_Gruppo)) ",
             "ON Corsi.IdAttivita = Val_Att_e_Ore.IdAttivita) ON Quadrimestri.Quadrimestre = "
             "Val_Att_e_Ore.Quadrimestre;"})};
}

// The same over the declaration's work copy; rewritten at every start.
QueryDef qryValAttEOreProvvi() {
    return {
        "Qry_Val_Att_e_Ore_Provvi",
        join({"SELECT Val_Att_e_Ore_Provvi.IdAttivita, Corsi.GrupOpe, Corsi.Operatore, Corsi.ProgrAttivita, ",
              "Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.AnnGest, Corsi.DenCorso, Val_Att_e_Ore_Provvi.AnnoSolare, ",
              "Val_Att_e_Ore_Provvi.Quadrimestre, Quadrimestri.Descrizione, Val_Att_e_Ore_Provvi.Cod_Gruppo, ",
              "Centri_di_Costo.Descrizione, Val_Att_e_Ore_Provvi.Cod_Spesa, Centri_di_Costo_Spese.Descr_Breve, ",
              "Val_Att_e_Ore_Provvi.Val_Att, Val_Att_e_Ore_Provvi.Ore ",
              "FROM Centri_di_Costo RIGHT JOIN (Quadrimestri INNER JOIN (Corsi INNER JOIN (Centri_di_Costo_Spese ",
              "RIGHT JOIN Val_Att_e_Ore_Provvi ON (Centri_di_Costo_Spese.Cod_Spesa = Val_Att_e_Ore_Provvi.Cod_Spesa) ",
              "AND (Centri_di_Costo_Spese.Cod_Gruppo = Val_Att_e_Ore_Provvi.Cod_Gruppo)) ON Corsi.IdAttivita = "
              "Val_Att_e_Ore_Provvi.IdAttivita) ",
              "ON Quadrimestri.Quadrimestre = Val_Att_e_Ore_Provvi.Quadrimestre) ",
              "ON Centri_di_Costo.Cod_Gruppo = Val_Att_e_Ore_Provvi.Cod_Gruppo;"})};
}

// Staged rows of an external declaration file with their activity, when the
// database has one with the same key parts.
QueryDef qrySpeseSostenuteCaricaEst() {
    return {"Qry_Spese_Sostenute_CARICAEST",
            join({"SELECT Spese_Sostenute_CARICAEST.*, Corsi.IdAttivita, Corsi.CodDiret, Corsi.NumPratica, ",
                  "Corsi.TipoAttivita, Corsi.IdCorsoPrincipale, Corsi.IdCorsoPadre ",
                  "FROM Spese_Sostenute_CARICAEST LEFT JOIN Corsi ON (Spese_Sostenute_CARICAEST.ProgrAttivita = "
                  "Corsi.ProgrAttivita) ",
                  "AND (Spese_Sostenute_CARICAEST.AnnoInizio = Corsi.AnnoInizio) ",
                  "AND (Spese_Sostenute_CARICAEST.ProgrAccorp = Corsi.ProgrAccorp) ",
                  "AND (Spese_Sostenute_CARICAEST.AnnGest = Corsi.AnnGest);"})};
}

QueryDef qryValAttEOreCaricaEst() {
    return {"Qry_Val_Att_e_Ore_CARICAEST",
            join({"SELECT Val_Att_e_Ore_CARICAEST.*, Corsi.IdAttivita, Corsi.TipoAttivita, Corsi.IdCorsoPrincipale ",
                  "FROM Val_Att_e_Ore_CARICAEST LEFT JOIN Corsi ON (Val_Att_e_Ore_CARICAEST.ProgrAttivita = "
                  "Corsi.ProgrAttivita) ",
                  "AND (Val_Att_e_Ore_CARICAEST.AnnoInizio = Corsi.AnnoInizio) ",
                  "AND (Val_Att_e_Ore_CARICAEST.ProgrAccorp = Corsi.ProgrAccorp) ",
                  "AND (Val_Att_e_Ore_CARICAEST.AnnGest = Corsi.AnnGest);"})};
}

// The maturati print table with the macro-item description.
QueryDef qryTblStMaturati() {
    return {"Qry_TblStMaturati",
            join({"SELECT TblStMaturati.IdAttivita, TblStMaturati.Cod_Gruppo_M, TblStMaturati.Cod_Spesa_M, ",
                  "Centri_di_Costo_Spese.Descrizione, TblStMaturati.Tot_Spesa, TblStMaturati.Tot_Spesa_Euro ",
                  "FROM TblStMaturati LEFT JOIN Centri_di_Costo_Spese ON (TblStMaturati.Cod_Gruppo_M = "
                  "Centri_di_Costo_Spese.Cod_Gruppo) ",
                  "AND (TblStMaturati.Cod_Spesa_M = Centri_di_Costo_Spese.Cod_Spesa);"})};
}

// Courses with their training seat. Older form: the upgrade turns its first
// INNER JOIN into a RIGHT JOIN so that a course without a seat is listed.
QueryDef qryCorsiComponenti() {
    return {"Qry_Corsi_Componenti",
            join({"SELECT Corsi.*, Componenti.Denominazione, Componenti.TipoCompo, Componenti.Indirizzo ",
                  "FROM Componenti INNER JOIN Corsi ON (Componenti.Componente = Corsi.Componente) ",
                  "AND (Componenti.Operatore = Corsi.Operatore) AND (Componenti.GrupOpe = Corsi.GrupOpe);"})};
}

// Handicap interventions with the course in which they take place: the
// columns taken from both are named Qry_Corsi_Componenti.X and Corsi.X.
QueryDef qryInterventiCorsiPadre() {
    return {"Qry_Interventi_CorsiPadre",
            join({"SELECT Qry_Corsi_Componenti.*, Corsi.IdAttivita, Corsi.GrupOpe, Corsi.Operatore, Corsi.AnnGest, ",
                  "Corsi.ProgrAttivita, Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.DenCorso ",
                  "FROM Qry_Corsi_Componenti INNER JOIN Corsi ON Qry_Corsi_Componenti.IdCorsoPadre = "
                  "Corsi.IdAttivita;"})};
}

// The trainee register with the names of its codes: one row per trainee.
QueryDef qryAllAnag() {
    return {"QryAllAnag",
            join({"SELECT AllieviAnagrafica.*, Nazionalita.Nazionalita, Nazionalita.Descrizione, "
                  "Cittadinanza.DescrizioneCitt, ",
                  "Comuni.Denominazione, Comuni.Prov, StatiEsteri.DenomStato, Comuni_1.Denominazione, Comuni_1.Prov, ",
                  "StatiEsteri_1.DenomStato ",
                  "FROM (((((AllieviAnagrafica LEFT JOIN Nazionalita ON AllieviAnagrafica.Nazionalita = "
                  "Nazionalita.Nazionalita) ",
                  "LEFT JOIN Cittadinanza ON AllieviAnagrafica.Cittadinanza = Cittadinanza.CodiceCitt) ",
                  "LEFT JOIN Comuni ON AllieviAnagrafica.ComuneNasc = Comuni.CodComune) ",
                  "LEFT JOIN StatiEsteri ON AllieviAnagrafica.EsteroNasc = StatiEsteri.CodStato) ",
                  "LEFT JOIN Comuni AS Comuni_1 ON AllieviAnagrafica.ComuneRes = Comuni_1.CodComune) ",
                  "LEFT JOIN StatiEsteri AS StatiEsteri_1 ON AllieviAnagrafica.EsteroRes = StatiEsteri_1.CodStato;"})};
}

// Enrolments with the trainee and the course. Older form: the upgrade
// rewrites it at every start with the enrolment's client company.
QueryDef qryAllCorsi() {
    return {"QryAllCorsi",
            join({"SELECT QryAllAnag.*, Corsi.*, AllieviIscrizioni.Ritirato, AllieviIscrizioni.Ammesso, ",
                  "AllieviIscrizioni.EsitoFinale, AllieviIscrizioni.Uditore, AllieviIscrizioni.PhaisingOut, ",
                  "AllieviIscrizioni.OrePresenza, AllieviIscrizioni.CostoOrario, AllieviIscrizioni.CostoOrarioEuro ",
                  "FROM Corsi INNER JOIN (QryAllAnag INNER JOIN AllieviIscrizioni ON QryAllAnag.CodFiscale = "
                  "AllieviIscrizioni.CodFiscale) ",
                  "ON Corsi.IdAttivita = AllieviIscrizioni.IdAttivita;"})};
}

// The teacher register with the names of its places: one row per teacher.
QueryDef qryDocAnag() {
    return {"QryDocAnag",
            join({"SELECT DocentiAnagrafica.*, Comuni.Denominazione, Comuni.Prov, StatiEsteri.DenomStato, ",
                  "Comuni_1.Denominazione, Comuni_1.Prov, StatiEsteri_1.DenomStato ",
                  "FROM (((DocentiAnagrafica LEFT JOIN Comuni ON DocentiAnagrafica.ComuneNasc = Comuni.CodComune) ",
                  "LEFT JOIN StatiEsteri ON DocentiAnagrafica.EsteroNasc = StatiEsteri.CodStato) ",
                  "LEFT JOIN Comuni AS Comuni_1 ON DocentiAnagrafica.ComuneRes = Comuni_1.CodComune) ",
                  "LEFT JOIN StatiEsteri AS StatiEsteri_1 ON DocentiAnagrafica.EsteroRes = StatiEsteri_1.CodStato;"})};
}

// One teacher on one activity, with the register, the course and the teacher
// type's description.
QueryDef qryDocCorsi() {
    return {"QryDocCorsi", join({"SELECT QryDocAnag.*, Corsi.*, DocentiCorsi.OreDocenza, DocentiCorsi.CostoOrario, ",
                                 "DocentiCorsi.CostoOrarioEuro, DocentiCorsi.TipoDocente, TipoDocenti.Descrizione ",
                                 "FROM ((Corsi INNER JOIN DocentiCorsi ON Corsi.IdAttivita = DocentiCorsi.IdAttivita) ",
                                 "INNER JOIN QryDocAnag ON DocentiCorsi.CodFiscale = QryDocAnag.CodFiscale) ",
                                 "LEFT JOIN TipoDocenti ON DocentiCorsi.TipoDocente = TipoDocenti.TipoDocente;"})};
}

// Maturato totals by macro-item with the item descriptions; the upgrade
// rewrites it at every start with the cost centre's funding flag.
QueryDef qryMacrovoci() {
    return {"QryMacrovoci",
            join({"SELECT TblMaturati.IdAttivita, TblMaturati.Cod_Gruppo_M, TblMaturati.Cod_Spesa_M, ",
                  "Centri_di_Costo_Spese.Descrizione, Centri_di_Costo_Spese.Descr_Breve, TblMaturati.Tot_Spesa ",
                  "FROM TblMaturati INNER JOIN Centri_di_Costo_Spese ON (TblMaturati.Cod_Spesa_M = "
                  "Centri_di_Costo_Spese.Cod_Spesa) ",
                  "AND (TblMaturati.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo)"})};
}

// The final-report data of a dossier with its directive and the names of the
// municipalities of the legal and administrative seats. The directive comes
// from the dossier's activities, so a dossier gives one identical row per
// activity; readers take the first.
QueryDef qryOperRend() {
    return {"QryOperRend",
            join({"SELECT Rendiconti.*, Corsi.CodDiret, Comuni.Denominazione, Comuni_1.Denominazione ",
                  "FROM ((Rendiconti INNER JOIN Corsi ON (Rendiconti.NumPratica = Corsi.NumPratica) ",
                  "AND (Rendiconti.AnnGest = Corsi.AnnGest) AND (Rendiconti.Operatore = Corsi.Operatore) ",
                  "AND (Rendiconti.GrupOpe = Corsi.GrupOpe)) ",
                  "LEFT JOIN Comuni ON Rendiconti.CodComRend = Comuni.CodComune) ",
                  "LEFT JOIN Comuni AS Comuni_1 ON Rendiconti.CodComAmmRend = Comuni_1.CodComune;"})};
}

// Section-1 statement by macro-item over Consuntivi (or its work copy).
// Older form: the upgrade rewrites it once with the cost centre's
// calculation flag.
QueryDef qryRendConsuntivo(const QString& name, const QString& base) {
    QString sql =
        join({"SELECT %1.IdAttivita, Corsi.TipoAttivita, Corsi.IdCorsoPadre, Corsi.IdCorsoPrincipale, ",
              "%1.Cod_Gruppo_M, Centri_di_Costo.Descr_Breve, %1.Cod_Spesa_M, Centri_di_Costo_Spese.Descrizione, ",
              "%1.IdCorsoPrincipale, %1.Totale_Spesa, %1.Totale_Spesa_Euro ",
              "FROM Centri_di_Costo_Spese RIGHT JOIN (Centri_di_Costo RIGHT JOIN (%1 INNER JOIN Corsi ",
              "ON %1.IdAttivita = Corsi.IdAttivita) ON Centri_di_Costo.Cod_Gruppo = %1.Cod_Gruppo_M) ",
              "ON (Centri_di_Costo_Spese.Cod_Spesa = %1.Cod_Spesa_M) AND (Centri_di_Costo_Spese.Cod_Gruppo = "
              "%1.Cod_Gruppo_M);"});
    return {name, sql.arg(base)};
}

// Every activity with the description of its progress state; the upgrade
// appends Corsi.IdAttivita.
QueryDef querySituazioneCorsi() {
    return {"QuerySituazioneCorsi",
            join({"SELECT Corsi.GrupOpe, Corsi.Operatore, Corsi.CodDiret, Corsi.AnnGest, Corsi.NumPratica, ",
                  "Corsi.NumDetermina, Corsi.ProgrAttivita, Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.DenCorso, ",
                  "StatoAvanzamento.Descrizione, Corsi.Rendicontato ",
                  "FROM StatoAvanzamento RIGHT JOIN Corsi ON StatoAvanzamento.Stato = Corsi.StatoAvanzamento ",
                  "ORDER BY Corsi.ProgrAttivita;"})};
}

}  // namespace

QList<QueryDef> installedQueries() {
    return {
        qryCorsiSpeseApprovate(),
        qrySpeseSostenute(),
        qrySpeseSostenuteSedeGiust(),
        qryStampa(),
        qryValAttEOre(),
        qryValAttEOreProvvi(),
        qrySpeseSostenuteCaricaEst(),
        qryValAttEOreCaricaEst(),
        qryTblStMaturati(),
        qryCorsiComponenti(),
        qryInterventiCorsiPadre(),
        qryAllAnag(),
        qryAllCorsi(),
        qryDocAnag(),
        qryDocCorsi(),
        qryMacrovoci(),
        qryOperRend(),
        qryRendConsuntivo("QryRendConsuntivo", "Consuntivi"),
        qryRendConsuntivo("QryRendConsuntivo_Provvi", "Consuntivi_Provvi"),
        querySituazioneCorsi(),
    };
}

}  // namespace kl::schema
