#include "r1print/oldp/VersamentoSez34.h"

#include "r1print/oldp/StatoRendicontiP.h"

#include "r1print/current/Sez34Page.h"

// The current M layout's page of sections 3 and 4 is this form's to the
// twip.
void StSezione3_4(StatoRendicontiP& stato) { StSezione3_4(static_cast<R1PageState&>(stato)); }
