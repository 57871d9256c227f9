#include "r1print/oldm/Sez34Versamento.h"

#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/current/Sez34Page.h"

// The current M layout's page of sections 3 and 4 is this form's to the
// twip.
void StSezione3_4(StatoRendiconti& stato) { StSezione3_4(static_cast<R1PageState&>(stato)); }
