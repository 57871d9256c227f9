#pragma once

#include <QString>

#include <functional>

struct ModelloSez1;
struct StatoStampaR1P;

// What a form drawing this page on its own sheet changes of it; the
// defaults print the P form's page.
struct OpzioniDatiComplessiviP {
    // Adjusts the page's model before anything is printed: the column and
    // trainee titles (the first page's too), the sheet end (the page's own
    // too), the page-break row, whether the rows after a continuation's
    // titles print in regular type, whether a cost without its euro prints
    // the blank cell, and whether the totals, the contributions and the
    // signatures go whole to a new sheet rather than print wherever the
    // table ended (the P form's page keeps them below it), and the hours
    // frame's titles of the first sheet and of a continuation sheet.
    std::function<void(ModelloSez1&)> modello;
    // The approved contributions (stage 18) beside the recognised ones.
    bool contributiApprovati = true;
    // The planned hours and trainees and the approved costs of a dossier
    // with macro-courses are its macro-courses'; false: always the reported
    // activities' sums and their approved macro-items (QryMacrovoci).
    bool macrocorsi = true;
    // The expected value's label; empty: "Assunti" where the directive
    // records hirings, else "V.A.".
    QString etichettaValoreAtteso;
    // The expected-value figures on their label's line rather than on the
    // line below it.
    bool valoreAttesoSullaRigaEtichetta = false;
    // A declared macro-item without an approved row prints an empty
    // description and the blank approved cell " " (otherwise the
    // macro-item's own description and "   /   ").
    bool senzaApprovatoInBianco = false;
    // The other co-financing summed over every activity of the dossier
    // rather than over its reported ones.
    bool altroCofinanziamentoDiOgniAttivita = false;
    // The reduced contributions print when a reported activity has a
    // characteristic certified "N" with a deduction of the dossier's
    // province and year above 0, rather than when one has a deduction
    // amount (EsistonoDecurtazioni).
    bool riduzioniDaCaratteristiche = false;
    // A draft of the blank module (StampaBozza with g_StampaModuloVuoto)
    // prints the cost table's frame without its rows.
    bool moduloVuotoSenzaRighe = false;
    // The planned hours read from the driver's totals, the declared hours,
    // the hour totals and the planned expected value print as numbers do:
    // a blank for the sign, the figure, a trailing blank, the whole ending
    // on the column.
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
// (ApplicaDecurtazioniImporto; a course without its principal course is
// reduced as its own principal 0); the training body's and, when
// self-certified, the auditor's signature blocks. The planned hours and
// trainees of a dossier with macro-courses are those of its macro-courses.
// A cost row at 25 cm or lower goes on a new page under the page's title
// and identification lines and the hours frame. The sheet is in the state's
// OrientamentoSez1, its table to FineTabellaSez1, with the 12-dot fields of
// the " II Revisione" column on the cost rows where the state's table has
// it. A directive structure other than "S" and "N", and the trainee
// deduction of a dossier without macro-courses, end the program; nothing
// else is trapped. `opzioni` as the form gives them (none: the P form's page).
void StampaDatiComplessivi(StatoStampaR1P& stato, const OpzioniDatiComplessiviP& opzioni = {});
