#pragma once

#include "menu/AnomalyListRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The two hours anomaly lists (windows VisCorsiOre and VisCorsiBloccOre).
// Both examine every Corsi row of the working context (GrupOpe, Operatore,
// AnnGest, CodDiret, NumPratica), of any type, in the order the database
// gives them, and count the declared hours of Val_Att_e_Ore in the periods
// of FiltroPeriodiContati. Hours are whole numbers. Database errors reach
// the caller; nothing is written.

// The declared hours of an activity in the counted periods, over the items
// whose Concorre_Totale_Ore is 'S' in Centri_di_Costo_Spese; 0 when none.
qint64 CalcolaOreDichiarate(qint32 IdAttivita);

// The approved hours (Ore_Spesa of Corsi_Spese_Approvate, every row of the
// activity) over the items whose Concorre_Totale_Ore is 'S'; 0 when none.
qint64 CalcolaOreIstruttoria(qint32 IdAttivita);

// Some activity of the working context has more declared hours than
// approved hours (as above). Stops at the first. Called by nothing.
bool EsisteOreDichiarateSuperaIstruttoria();

// An hours cell: the whole hours formatted "###,###,###,##0" ("1.234"),
// the same in lire and in euro working contexts.
QString CellaOre(qint64 ore);

// VisCorsiOre: the rows (four activity cells, the declared and the approved
// hours) of the activities whose declared hours are strictly greater than
// their approved hours.
QList<QStringList> ElencaOreSuperioriIstruttoria(const AvanzamentoElenco& avanzamento = {});

// Its printed list: the heading (two lines and a blank line), then per row
// the activity pieces (number right in 4), "Tot.Ore Dichiar. " and the
// declared cell right in 32, a blank, "Tot.Ore in Istr. " and the approved
// cell right in 35; every line ended by CR LF.
QString TestoStampaOreSuperioriIstruttoria(const QList<QStringList>& righe);

// VisCorsiBloccOre: the four activity cells of each activity that has at
// least one spending item whose declared hours in the counted periods are
// strictly greater than the Ore_Spesa of its first approved row at stage
// 18; an activity is listed once, at its first such item, in the order of
// Qry_Corsi_Spese_Approvate. The items of an activity, from
// Qry_Corsi_Spese_Approvate, never include 1.8; by kind (TipoAttivita):
//  - "I" (handicap intervention), "P", and "C" with ProgrAccorp 0
//    (principal course): every item whose Concorre_Calcolo holds a value
//    other than 'N';
//  - "C" with ProgrAccorp not 0, a project course (g_StrutturaProgetto
//    "S") or a merged course ("N"): only the items whose Concorre_Calcolo
//    is 'S'; under any other structure "Tipo di struttura della direttiva
//    non gestito. Contattare il V.M.T. riportando questo messaggio." (title
//    "KL5500") and the program ends;
//  - any other type gives no items and is not listed.
// An item without an approved row at stage 18 shows "ANOMALIA: centro di
// costo <group> - <item> non trovato per il corso con Id = <id>. Contattare
// il servizio di assistenza V.M.T. riportando questo messaggio" (title
// "Verifica Dati") and the program ends.
QList<QStringList> ElencaCentriCostoSuperioriIstruttoria(const AvanzamentoElenco& avanzamento = {});

// Its printed list: the heading (three lines and a blank line), then per
// row the activity pieces (number right in 4) and CR LF.
QString TestoStampaCentriCostoSuperioriIstruttoria(const QList<QStringList>& righe);
