#pragma once

#include <QtGlobal>

// The work tables of the re-determined and recognised maturati, recreated at
// every run with the columns of their model and no key (ricreaDaModello):
// TblMaturatiParzialiRicon and TblRideterminatiParziali have the columns of
// TblMaturatiParziali, TblMaturatiRicon those of TblMaturati. Amounts are
// euro, unrounded, mapped to macro-items by CdC_Ms under the working-context
// directive and year; rows are appended without the fail-on-error option.
// A missing mapping shows the missing-mapping message titled "Calcolo
// maturati sulle macrovoci di spesa a rendiconto" naming the activity.

// For g_IdAttivita with the re-determined trainees and hours of section 1:
// recreates TblMaturatiRicon (empty, the window fills it) and
// TblMaturatiParzialiRicon, then writes one row per closing item
// (CalcolaMaturatoPerTipoParametri with Allievi and Ore). True at the end of
// the items; false on a missing mapping (the rows written stay).
//
// The run is one transaction: any other error rolls both tables back to
// what they were and shows "CaricaMaturatiParzialiRiconosciuto - number -
// description" (critical, "Contattare il servizio di assistenza V.M.T.");
// in the "DEBUG" run mode the user may run it again (a bounded number of
// times); the answer is then false.
bool CaricaMaturatiParzialiRiconosciuto(qint16 Allievi, qint16 Ore);

// Appends to TblRideterminatiParziali the closing maturato of each closing
// item of the activity (CalcolaMaturatoPerTipoRideterminati, year 0, period
// 99); deletes nothing. False on a missing mapping (the rows written for the
// activity stay). Any other error rolls the activity's rows back, shows
// "ScriviRecordTblRideterminatiParziali - attività <id>, voce <gruppo>.<spesa>
// - number - description" (the item only when its value failed; critical,
// "Contattare il servizio di assistenza V.M.T.") and gives false.
bool ScriviRecordTblRideterminatiParziali(qint32 IdAttivita);

// Recreates TblRideterminatiParziali and fills it for every activity of the
// dossier g_NumPratica whose TipoAttivita is in g_TipoAttRendiconto. Under
// a directive of structure "L2" with operations of type "P"
// (DirettivaL2OperazioniP), an activity whose ProgrAccorp is 0 becomes
// g_IdAttivita and its plan loader CaricaMaturatiParziali_P82 rebuilds
// TblMaturatiParziali, adding nothing here; every other activity (Null
// ProgrAccorp included) goes through ScriviRecordTblRideterminatiParziali,
// except a course merged into another of the run (ProgrAccorp above 0,
// IdCorsoPrincipale that course) whose maturato counts its merged courses
// (MaturatoContaAccorpati): its amounts are in its principal's rows, and the
// dossier's totals count it once, as the maturati list does.
// The plan loader's answer is ignored (it adds nothing here). An activity
// whose rows cannot be written whole (ScriviRecordTblRideterminatiParziali
// false, after its message) stops the run: true only when every activity
// was written. The whole run is one transaction, committed only then: a
// stopped run and its own errors (recreating the table, reading the
// activities, the latter reaching the caller) leave the table as it was.
bool CaricaRideterminatiParziali();
