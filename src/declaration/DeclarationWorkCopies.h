#pragma once

#include <QString>
#include <QtGlobal>

// The declaration window's approved items and work copies, for its
// activity g_IdAttivita, its kind g_TipologiaCorso and the working-context
// period (g_AnnoSolare, g_QuadrimestreNum: 99 for the closing). Database
// errors reach the caller.
namespace dichiarazione {

// The source of the approved-items grid for the kind: the activity's rows
// of Qry_Corsi_Spese_Approvate whose Concorre_Calcolo is not "N" ("CORSO
// PRINCIPALE", "INTERVENTO HANDICAP", "PROGETTOtipo82") or is "S" ("CORSO
// ACCORPATO", "CORSO DI PROGETTO", "MODULOtipo82"), by group and item;
// empty for any other kind (the grid keeps its source).
QString SorgenteSpeseApprovate(const QString& tipologia);

// The sum of Totale_Spesa ("L") or TotEuro ("E") over the activity's rows
// of `sorgente` (a table or stored query) whose Concorre_Calcolo is "S";
// an empty amount counts 0, no row gives 0.
double SommaSpeseApprovate(const QString& sorgente, const QString& tipo);

// The activity's approved euro total (Corsi_Spese_Approvate.TotEuro) in the
// cost centres that count for the calculation and not for the funding
// sources (Concorre_Calcolo "S", Concorre_Fonti "N"); 0 when none.
double SommaApprovatoSenzaFonti();

// Empties both work copies (Val_Att_e_Ore_Provvi,
// AziendeCorsiDichiarazioni_Provvi), then fills them, in one transaction:
//  - "Inserisci": one value-and-hours row per approved item of the kind's
//    source, its value and hours empty but the hours of item 15-1 of a
//    handicap intervention (its parent course's hours, CalcolaOreCorsoPadre);
//    one company row per client company of the approved budget
//    (AziendeCorsi, stage 18) with 0 trainees; g_RiaperturaAutomatica is
//    cleared;
//  - "Modifica": the saved rows of the period (Val_Att_e_Ore,
//    AziendeCorsiDichiarazioni);
//  - any other mode: only the emptying.
void CaricaTabelleProvvi(const QString& modo);

// A project ("PROGETTOtipo82") declares through its modules: its work rows
// of the period get value and hours 0.
void AzzeraValAttOreProgetto();

// The source of the values-and-hours grid: every column of
// Qry_Val_Att_e_Ore_Provvi for the activity and period, by group and item.
// The entry dialogs read the current row's cells by position: 0 the
// activity, 11 the group, 13 the item, 14 its short description, 15 the
// value, 16 the hours.
QString SorgenteValAttOre();

// Empties the three work copies, whatever activity their rows belong to
// (Val_Att_e_Ore_Provvi, AziendeCorsiDichiarazioni_Provvi,
// TabGrdMaturatoQR_Provvi, when it exists yet).
void SvuotaCopieLavoro();

// The kinds the declaration window knows.
bool TipologiaGestita(const QString& tipologia);

}  // namespace dichiarazione
