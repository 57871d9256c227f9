#pragma once

// The coherence check of the working-context dossier's final-report data
// before the consuntivo is printed and sent (ControllaCoerenzaDatiStampa).
// After its opening notice it stops at the first of: trainees per client
// company missing from the closing declaration, the front page's legal and
// administrative seats, activities section 1 has not decided, sections 2,
// 3 and 4, the trainee and teacher checks (which may ask and end the
// program on an unmanaged directive structure), the closing declarations,
// the client companies, the consuntivo against the quote shares and the
// reduction of approved parameters (which may end the program); in the
// "DEBUG" run mode it also warns on the macro-courses. Each stop shows its
// message (or the called check's) and answers False; True when every step
// passed. Its only write is the teacher-register tidy-up.
//
// Database errors reach the caller, among them a dossier without its
// Rendiconti row or QryOperRend row (3021).
bool ControllaCoerenzaDatiStampa();
