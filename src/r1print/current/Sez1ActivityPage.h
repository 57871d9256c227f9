#pragma once

struct R1PageState;

// The section-1 page of the course at the current row of rsStampa (a row of
// Qry_Corsi_Componenti): for the course and, under a project listing, its
// activities, the approved, declared and recognised hours, trainees and
// expected value, the spending table, the signatures, the officials'
// outcome rows and, for a course whose approved parameters were reduced,
// the note. Every page is a print job of its own (SaltoPagina); a row that
// would start at 25 cm or lower goes on a new page after the heading.
// Recognised figures show only for a self-certified directive and a course
// whose Certificato is not the empty text (Null counts as certified); the
// expected-value row asks the activity's own Certificato (Null: not
// certified) and g_RilevaAssunzioni "S" too. Sets g_IdAttivita to the
// course and loads its approved budget into the work table
// TblMaturatiParziali (CaricaPreventiviCorsoR1). A directive structure
// other than "S" and "N" (in the page opening: unless the directive is L2
// with operations "P") shows the structure message and ends the program.
void StampaSez1Attivita(R1PageState& stato);
