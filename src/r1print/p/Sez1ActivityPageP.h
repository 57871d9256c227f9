#pragma once

#include <QString>

#include <functional>
#include <optional>

struct ModelloSez1;
struct StatoStampaR1P;

// What a form drawing this page on its own sheet changes of it.
struct OpzioniSez1AttivitaP {
    // Adjusts the page's model before anything is printed: the column and
    // trainee titles (the first page's too), the sheet end, the page-break
    // row, the note, and whether the totals, the contributions, the
    // signatures and the officials' block go whole to a new sheet.
    std::function<void(ModelloSez1&)> modello;
    // Under structure "S" the page of a project: its rows the project and
    // its "C" and "P" activities (the project's hours and trainees as
    // dashes), its costs summed over them by macro-item, its other
    // co-financing that of the activities merged into it.
    bool progettoConAttivita = false;
    // The expected value's label; empty: "Assunti" where the directive
    // records hirings, else "V.A.".
    QString etichettaValoreAtteso;
    // The approved contributions (stage 18) beside the recognised ones, and
    // whom the contributions are asked of: the activity, or the dossier
    // (once per run where the state keeps the answer).
    bool contributiApprovati = true;
    bool committentiDellaPratica = false;
    // What the approved cell prints for a declared macro-item without an
    // approved row; none: "E.  0,00".
    std::optional<QString> senzaApprovato;
    // The course's approved budget loaded into the work table before the
    // costs, as the current form's page does (CaricaPreventiviCorsoR1); the
    // figures printed are the same either way.
    bool preventiviDelCorsoCaricati = true;
};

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
// The approved costs are read from the budget (MacrovociApprovateR1).
// Printing writes: with `preventiviDelCorsoCaricati` it sets g_IdAttivita
// to the course (and leaves it so) and loads the course's approved budget
// into the work table TblMaturatiParziali; the expected value reads
// StampaVA_P. Nothing is trapped: a database error, a Null ProgrAccorp (94)
// or the end of the program (a directive structure other than "S" and "N")
// reaches the caller with the page open.
// `opzioni` as the form gives them (none: the P form's page).
void StampaSez1Attivita(StatoStampaR1P& stato, const OpzioniSez1AttivitaP& opzioni = {});
