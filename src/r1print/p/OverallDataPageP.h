#pragma once

#include <functional>

struct ModelloSez1;
struct StatoStampaR1P;

// What a form printing this page with its own readings changes of it; the
// defaults are the P form's page.
struct OpzioniDatiComplessiviP {
    // Adjusts the page's model before anything prints: the hours frame's
    // titles of the first sheet and of a continuation sheet among them.
    std::function<void(ModelloSez1&)> modello;
    // The declared male and female trainees print as three blanks when the
    // dossier has no reported course.
    bool allieviInBiancoSenzaCorsiRendicontati = true;
    // The client companies' approved contributions (stage 18) beside the
    // recognised ones.
    bool contributiApprovati = true;
    // The planned hours read from the driver's totals, the declared hours,
    // the hour totals and the planned expected value print as numbers do
    // (a blank for the sign, a trailing blank), placed where their plain
    // figures would end on the column.
    bool numeriConSegno = false;
};

// The P form's page "DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE"
// on the totals the state opened (apriTotaliDatiComplessivi): the dossier's
// planned, declared and recognised hours and trainees, its expected value;
// its costs by macro-item (approved of the principal courses under "N", of
// the merged ones under "S", of the macro-courses' approved items when it
// has macro-courses; declared and recognised of the same courses, the
// recognised ones paired with the declared ones by macro-item), the totals,
// the other co-financing, the client companies' contributions recognised and
// approved and, when a reported course carries deductions, reduced
// (ApplicaDecurtazioniImporto); the training body's and, when
// self-certified, the auditor's signature blocks. The planned hours and
// trainees of a dossier with macro-courses are those of its macro-courses.
// A cost row at 25 cm or lower goes on a new page under the page's title
// and identification lines and the hours frame. A directive structure other
// than "S" and "N", and the trainee deduction of a dossier without
// macro-courses, end the program; nothing else is trapped.
// `opzioni` as the form gives them (none: the P form's page).
void StampaDatiComplessivi(StatoStampaR1P& stato, const OpzioniDatiComplessiviP& opzioni = {});
