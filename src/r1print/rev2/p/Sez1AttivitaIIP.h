#pragma once

struct ModelloSez1;
struct StatoStampaIIP;

// This form's section-1 sheet on the P form's rows: the column and trainee
// titles of this form (the titles without durations leave bold on, so the
// rows after a page break print bold), each sheet ended by
// ChiudiPaginaSez1, a row starting at kDecimiFondoIIP or lower on a new
// sheet, the blocks below the cost table kept whole on the sheet, no note
// on reduced parameters; the declared trainee counts of an activity whose
// Rendicontato is the empty text print as blanks; a cost without its lire or
// its euro prints the blank cell; a course row with a Null Certificato shows
// its recognised expected value.
void ModelloSez1IIP(StatoStampaIIP& stato, ModelloSez1& modello);

// The landscape section-1 pages of the reported activity at the current row
// of rsStampa (a row of Qry_Corsi_Componenti; it is not moved): the P form's
// activity page on this form's sheet, with the " II Revisione" column (its
// titles, its fields on the cost rows, totals, other co-financing and
// recognised contributions, its rules to 26.0 cm). Under structure "S" the
// page of a project: its rows the project (hours and trainees as dashes) and
// its "C" and "P" activities, its costs summed over them by macro-item, its
// other co-financing that of the activities merged into it; under "N" the
// course and the courses merged into it. Always "V.A."; the approved
// macro-item totals are read as they stand (nothing is written); the
// recognised contributions alone, with the reduced ones and the
// characteristics, where the dossier manages client companies, asked once
// per run (the state keeps the answer until CaricaDatiStampa). A structure
// other than "S" and "N" ends the program. Errors reach the caller.
void StampaSez1Attivita(StatoStampaIIP& stato);
