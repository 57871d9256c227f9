#pragma once

#include <QString>

// Turns ProgrAttivita from Integer into Text(11) (the number's decimal text;
// Null stays Null) in Corsi (position 6), Situazione_Corsi (6),
// Spese_Sostenute_CARICAEST and Val_Att_e_Ore_CARICAEST (0, their primary
// keys rebuilt), each table tested by itself. The field is changed in place:
// no old_ProgrAttivita ever appears. One transaction for the four tables; an
// error (a _CARICAEST table without its PrimaryKey, even when already
// converted: 3265) reaches the caller with nothing changed.
void ModificaProgrAttivita();

// Makes the stored query QuerySituazioneCorsi output Corsi.IdAttivita
// (AddField3). Only while the column is missing (or the query is) is the
// database file copied to KL5500.bak first, closing and reopening
// g_dbKL5500. When AddField3 fails (2, after its own message): "Errore
// irreversibile in 'AggIdAttInQueries':  il programma sarà terminato. Verrà
// ripristinato il dataBase." (error icon, title "Viduv _KORAL55"), the copy put
// back and deleted, and the program ends (EndProgram). A failure to copy or
// reopen reaches the caller.
void AggIdAttInQueries();

// Rewrites Qry_Spese_Sostenute and Qry_Stampa2C, each only while it has no
// output column named StrutturaProgetto, so that they carry the directive's
// Decentrato and StrutturaProgetto. A missing query: "AggPrintQueries - query
// <name> non presente nel db <path>\r\n\r\nImpossibile aggiornarla." (error
// icon, title "KL5500") and the step ends (a missing Qry_Spese_Sostenute
// leaves Qry_Stampa2C alone). One transaction; other errors reach the caller.
void AggPrintQueries();

// The texts the step gives the two queries.
QString SqlQrySpeseSostenuteDirettiva();
QString SqlQryStampa2CDirettiva();
