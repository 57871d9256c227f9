#pragma once

#include "r1print/p/OverallDataPageP.h"

struct PaginaSez1;

// The parts of the P form's overall-data page (OverallDataPageP.h).

// The page from the line after "Spesa" to its end: the cost rows by
// macro-item, the other co-financing, the totals and the closing rules, the
// contributions and reductions, the signature blocks and the page end.
// `pagina` is the overall-data page on the P state, `opzioni` the page's.
void StampaSpeseDatiComplessivi(PaginaSez1& pagina, const OpzioniDatiComplessiviP& opzioni = {});
