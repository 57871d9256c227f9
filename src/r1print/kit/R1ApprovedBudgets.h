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
// description of that item in Centri_di_Costo_Spese: the figures the
// approved budget rebuilds (RicostruisciPreventiviMacrovoci), read without
// writing anything, so that printing leaves the stored maturato and the
// closing declarations' private contribution as they are.
// `conContributoPrivato` also gives the private contribution (macro-item
// group 17) its approved row, which the pages print as " approvato ".
// An item without a mapping counts nowhere.
QString MacrovociApprovateR1(bool conContributoPrivato);

// The current forms' activity page rebuilds the approved macro-item totals
// of the course it prints (RicostruisciPreventiviMacrovoci: TblMaturatiParziali,
// TblMaturati and, with private funding groups, the closing period's
// ContribPrivatoEuro of that course) and leaves g_IdAttivita on it. A course
// is rebuilt once per print run (R1PageState::PreventiviRicostruiti), so a
// missing macro-item mapping is told once; the page then goes on. Database
// errors reach the caller.
void RicostruisciPreventiviCorsoR1(R1PageState& stato, qint32 idCorso);
