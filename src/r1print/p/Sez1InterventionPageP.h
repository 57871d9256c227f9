#pragma once

#include <QString>

#include <functional>
#include <optional>

struct ModelloSez1;
struct StatoStampaR1P;

// The section-1 page of the P form for the handicap intervention at the
// current row of rsStampa (a row of Qry_Interventi_CorsiPadre): the
// intervention heading with the course it is carried out in, one row of
// hours, trainees and expected value (no row label), the intervention's
// costs by declared macro-item with their totals, the signature block, the
// officials' outcome headings over one row of blank fields and, when its
// approved parameters were reduced, the note. The intervention's approved
// macro-item totals are read from its budget (MacrovociApprovateR1), and
// the expected value reads StampaVA_P. Every page ends with the
// rule above its foot and is a print job of its own; a row at 25 cm or lower
// goes on a new page under the heading and the hours frame, and trainee
// rows there get their bars from that page's frame. An intervention without
// its Corsi row prints one row of empty figures; a Null ProgrAccorp counts
// as 0. Nothing is trapped; a directive structure other than "S" and "N"
// ends the program.
// What a form changes of this page: `modello` adjusts the page's model
// before anything is printed (the column titles, the first page's too, the
// trainee titles, the sheet end, the page-break row, the note
// ModelloSez1::notaDecurtazione, and whether the totals, the signatures and
// the officials' block go whole to a new sheet,
// ModelloSez1::blocchiInteriNelFoglio); `senzaApprovato`, when given, is
// what the approved cell prints for a declared macro-item without an
// approved row instead of "E.  0,00".
struct OpzioniSez1InterventoP {
    std::function<void(ModelloSez1&)> modello;
    std::optional<QString> senzaApprovato;
};
void StampaSez1Intervento(StatoStampaR1P& stato, const OpzioniSez1InterventoP& opzioni = {});
