#pragma once

#include <QString>

class ContestoCaricamentoRend;

// Splits a record line of a final-report file into CampiRecordRend: every
// entry is emptied, then entry k - 1 gets field k. The first character is
// skipped whatever it is; each field runs to the next "#" and the two
// characters after it are skipped unread. Empty fields past the 61st are
// dropped. The line itself is read as it is (blanks kept).
// Raises AppError 9 for a non-empty field past the 61st (entries 0 to 60
// then hold the first 61 fields), 6 (overflow) for a field not closed by
// "#" and for a line longer than 32 767 characters.
void ScomponiRecordRendiconti(ContestoCaricamentoRend& contesto, const QString& riga);
