#pragma once

#include <QString>
#include <QtGlobal>

struct R1PageState;

// The approved macro-item totals that the R/1 pages print: a table
// expression, to stand where a query names QryMacrovoci, with its columns
// (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Descrizione, Descr_Breve,
// Tot_Spesa) under its name. Each activity's approved items
// (Corsi_Spese_Approvate, every stage) whose group counts in the
// calculation (Concorre_Calcolo "S") are summed on the macro-item group
// that CdC_Ms of the working context's directive and year gives them (the
// first by group when an item has several), on item 0, with the
// description of that item in Centri_di_Costo_Spese: each macro-item's sum
// of the approved budget to the cent, read without writing anything, so
// that printing leaves the stored maturato and the closing declarations'
// private contribution as they are.
// `conContributoPrivato` also gives the private contribution (macro-item
// group 17) its approved row, which the pages print as " approvato ".
// An item without a mapping counts nowhere.
QString MacrovociApprovateR1(bool conContributoPrivato);

// The current forms' activity page sets g_IdAttivita to the course it
// prints (and leaves it so) and loads the course's approved budget by
// spending item into the work table TblMaturatiParziali (RicaricaParziali
// with CaricaPreventiviParziali: the course's earlier rows go first), which
// tells a missing macro-item mapping; once per print run
// (R1PageState::PreventiviCaricati), so the message comes once, and the
// page then goes on. Nothing else is written: the figures printed are read
// from the budget (MacrovociApprovateR1), and the stored maturato
// (TblMaturati) and the closing declarations' private contribution stay as
// they are. Database errors reach the caller.
void CaricaPreventiviCorsoR1(R1PageState& stato, qint32 idCorso);
