#pragma once

#include "r1print/current/Sez1PageFlow.h"

#include <optional>

struct R1PageState;

// What the older M-layout form prints differently on the same page.
struct OpzioniSez1Intervento {
    // The rule above each page foot and the first amount group's title.
    ModelloSez1 modello;
    // The approved expected value from the intervention's closing
    // declaration (CaricaStampaValoreAttesoChiusura) instead of its approved
    // figures.
    bool valoreAttesoChiusura = false;
    // The page's own rules end at this edge (cm) and its rows leave out the
    // " II Revisione" column's rules and fields, while the column headings
    // and the trainee titles keep the state's width and column; by default
    // the rows follow the state too.
    std::optional<double> fineRigheCm;
};

// The section-1 page of the handicap intervention at the current row of
// rsStampa (a row of Qry_Interventi_CorsiPadre): the grid of the activity
// page for the single intervention, its approved hours being those its
// parent course declared in its closing period, without the other
// co-financing line and the recognised contributions; its approved
// macro-item totals read from its budget (MacrovociApprovateR1, the private
// contribution's row with them), each declared row paired with the first
// approved row of its group and with the recognised rows walked in step. Recognised figures
// show only for a self-certified directive and an intervention whose
// Certificato is not the empty text (Null counts as certified, except for
// the expected value). Spending rows that would start at the model's
// page-break row (25 cm unless it says otherwise) go on a new page after the
// heading; a model that keeps the blocks below the table whole moves the
// totals, the signatures or the officials' block to a new page rather than
// into the foot. The model's sheet end closes the page; its note on reduced
// parameters and its macro-item 17 rule apply.
void StampaSez1Intervento(R1PageState& stato, const OpzioniSez1Intervento& opzioni = {});
