#pragma once

#include "r1print/oldm/Sez1Intestazioni.h"

struct StatoRendiconti;

// The "Spesa" block of the activity at the current row of RsStampa, from
// the printer's current line (the rule below the expected-value rows),
// the activity's approved macro-item totals (and under a project structure
// its activities') read from the budget, nothing rebuilt: one
// row per macro-item of the activity's own declared spending, with its
// approved amount under MATURATO (" approvato " for group 17 under a
// project structure, and under a course structure for any directive but 1),
// the declared one under CONSUNTIVO and the recognised one under
// RICONOSCIUTO (14 dots unless the directive is self-certified and the
// activity's Certificato is not the empty text); under a project structure
// the amounts are the sums over the project and its merged courses. Each
// row takes its approved and recognised rows by macro-item, a missing one
// leaving its cell empty. Then the client companies' other co-financing of
// the dossier, when it manages them and it is not 0, the totals and the
// rules closing the column groups. Y is the running row (absolute twips):
// a row from 14175 on goes to a new page under the repeated headings. The
// printer is left on the closing rule. A structure other than "S" and "N"
// shows the structure message and ends the program. Errors reach the
// caller. A later form passes its own model: its sheet end and page-break
// row, its rule on macro-item 17 of directive 1, the most macro-items its
// project sums take (more stop the page with a message, an AppError, before
// the first row), and, on a state whose table has the " II Revisione"
// column, a 12-dot field at 23.5 cm on every row.
void StampaSez1TabellaSpese(StatoRendiconti& stato, double& Y, const ModelloSez1& modello = ModelloSez1Rendiconti());
