#pragma once

#include <QString>

#include <optional>

struct StatoStampaR1P;

// The section-1 page of the P form for the principal course at the current
// row of rsStampa (a row of Qry_Corsi_Componenti, structure "N"), with the
// courses merged into it: hours, trainees and expected value per course;
// the course's costs by declared macro-item (PREVENTIVO, CONSUNTIVO,
// RICONOSCIUTO) with their totals; for a dossier that manages client
// companies the other co-financing (stage 60) and, for an activity that
// does, the public and private contributions recognised (60), approved
// (18) and, under the characteristics' reductions, reduced, with the
// characteristics; the signature block, the officials' outcome rows and,
// for a course whose approved parameters were reduced, the note. Every
// page ends with the rule above its foot and is a print job of its own; a
// row at 25 cm or lower goes on a new page under the heading and the hours
// frame.
//
// Printing writes: it sets g_IdAttivita to the course (and leaves it so) and
// rebuilds the course's approved macro-item totals (TblMaturatiParziali,
// TblMaturati, the closing period's ContribPrivatoEuro), and the expected
// value fills and empties StampaVA_P. Nothing is trapped: a database error,
// a Null ProgrAccorp (94) or the end of the program (a directive structure
// other than "S" and "N") reaches the caller with the page open.
//
// `opzioni` hold where another form's page differs; the defaults are this
// form's.
struct OpzioniSez1AttivitaP {
    // The course's approved macro-item totals are rebuilt before the cost
    // rows (false: read as the tables hold them, g_IdAttivita left alone).
    bool ricostruisciPreventivi = true;
    // The approved contributions (18) beside the recognised ones.
    bool contributiApprovati = true;
    // What the approved cell prints for a declared macro-item without an
    // approved row; none: "E.  0,00".
    std::optional<QString> senzaApprovato;
};
void StampaSez1Attivita(StatoStampaR1P& stato, const OpzioniSez1AttivitaP& opzioni = {});
