#pragma once

#include "r1print/oldm/Sez1Intestazioni.h"

struct StatoRendiconti;

// The section-1 pages of the reported activity at the current row of
// RsStampa (a row of Qry_Corsi_Componenti) with the courses merged into it,
// each page a print job of its own: for every course of the group the
// hours, the trainees and the expected value under MATURATO (its closing
// declaration), CONSUNTIVO and RICONOSCIUTO (dots unless the directive is
// self-certified and the activity's Certificato is not the empty text; a
// project's own row dashes); the spending table (StampaSez1TabellaSpese);
// the client companies' recognised contributions when the dossier manages
// them; the implementing body's signatures; the officials' outcome rows, one
// per course; the note on reduced approved parameters when the activity has
// them. A row from 14175 twips on goes to a new page under the repeated
// headings (in the trainee block with its sub-headings, its column bars then
// starting below the headings of the new page). Reads only: the expected
// value's work table is emptied before and after as its calculation does.
// A structure other than "S" and "N" shows the structure message and ends
// the program. Errors reach the caller. A later form passes its own model
// (its sheet end, its page-break row, the parts it leaves out) and draws
// the same page on its own state's table.
void StampaSez1Attivita(StatoRendiconti& stato, const ModelloSez1& modello = ModelloSez1Rendiconti());
