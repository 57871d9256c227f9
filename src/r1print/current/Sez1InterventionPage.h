#pragma once

struct R1PageState;

// The section-1 page of the handicap intervention at the current row of
// rsStampa (a row of Qry_Interventi_CorsiPadre): the grid of the activity
// page for the single intervention, its approved hours being those its
// parent course declared in its closing period, without the other
// co-financing line and the recognised contributions. Recognised figures
// show only for a self-certified directive and an intervention whose
// Certificato is not the empty text (Null counts as certified, except for
// the expected value). Spending rows that would start at 25 cm or lower go
// on a new page after the heading.
void StampaSez1Intervento(R1PageState& stato);
