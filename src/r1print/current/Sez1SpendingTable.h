#pragma once

struct PaginaSez1;

// The spending table of a section-1 activity page, below its expected-value
// rows: the course's declared macro-items with the approved, declared and
// recognised amounts, the totals, the client companies' other co-financing
// and recognised contributions. It first rebuilds the course's approved
// macro-item totals (TblMaturatiParziali, TblMaturati and the closing
// private contribution) and sets g_IdAttivita to the course. Under a
// project listing (structure "S" or an L2 directive with operations "P")
// the approved amounts are the project's sums, and under "S" the declared
// and recognised ones too. Leaves y one row pitch below the totals row.
void StampaSpeseSez1Attivita(PaginaSez1& pagina, qint32 idCorso, bool riconosciutoVisibile);
