#pragma once

#include "r1print/p/OverallDataPageP.h"

struct PaginaSez1;
struct R1PageState;

// The parts of the P form's overall-data page (OverallDataPageP.h).

// The page's bold title and identification line; also the heading of a
// continuation page of its cost table.
void testataDatiComplessivi(const R1PageState& stato);

// The page from the line after "Spesa" to its end: the cost rows by
// macro-item, the other co-financing, the totals and the closing rules, the
// contributions and reductions, the signature blocks and the page end.
// `pagina` is the overall-data page on the P state; of `opzioni` it reads
// whether the approved contributions print.
void StampaSpeseDatiComplessivi(PaginaSez1& pagina, const OpzioniDatiComplessiviP& opzioni = {});
