#pragma once

struct StatoRendicontiII;

// The landscape section-1 page of the handicap intervention at the current
// row of RsSezione (a row of Qry_Interventi_CorsiPadre; it is not moved),
// on this form's model (ModelloSez1II): its "MATURATO" hours those of the
// parent course's closing declaration, every other figure the intervention's
// own, its expected value that of its closing declaration; recognised
// figures only for a self-certified directive and an intervention whose
// Certificato is not the empty text; each declared spending row paired with
// its approved and recognised rows by macro-item, a missing one printing a
// blank. The column headings carry the " II Revisione" group; the page's
// own rules end at 19.3 cm and its rows have no fields in that column. Rows
// whose line would reach the foot (19.5 cm), and the blocks below the table that would, go to a new
// sheet after the intervention's heading; each sheet ends with FinePagina.
// Errors reach the caller.
void StampaSez1Intervento(StatoRendicontiII& stato);
