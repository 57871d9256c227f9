#pragma once

#include "r1print/kit/R1PageEnd.h"

#include <optional>

struct R1PageState;

// What another form prints differently on the same page; the defaults are
// the current M layout's.
struct OpzioniSez34 {
    // The page's OffsetY (twips); by default the one found.
    std::optional<double> offsetY;
    // Who is asked "Stampare?" as the page ends.
    DomandaStampa domanda = DomandaStampa::Mai;
    // After CalcolaTotaleLire has shown its failure the page stops with the
    // conversion error of an empty total (13, "Tipo non corrispondente"), its job left
    // open for the caller, instead of printing the c) row without amount.
    bool totaleIlleggibileErrore = false;
};

// The page of sections 3 and 4 of the R/1: the bank account for the payment
// (DatiIntestazioneR1 entries 12 to 16, values in one column after the
// longest label) and the responsible person's self-certification with the
// declared total in euro (the lire total of CalcolaTotaleLire divided by
// 1936.27, "#,##0.00") and the advances (entry 17). When the total cannot
// be read (CalcolaTotaleLire has shown its message) the page is not
// printed: the print stops as not made (StampaR1Interrotta, the printer
// error 482 naming the missing total), its job left open for the caller to
// throw away. OffsetX is set to 0, OffsetY kept
// as found; the page is printed whole and leaves the offsets at -340.2 and
// -396.9. Printer errors reach the caller. Another form passes its own
// `opzioni`.
void StSezione3_4(R1PageState& stato, const OpzioniSez34& opzioni = {});
