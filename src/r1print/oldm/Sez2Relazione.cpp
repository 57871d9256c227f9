#include "r1print/oldm/Sez2Relazione.h"

#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/current/Sez2ReportPages.h"

// The current M layout's section 2 is this form's to the twip: the same
// frame, rows, table, signatures, foot and questions.
void StSezione2(StatoRendiconti& stato) { StampaSez2(stato); }
