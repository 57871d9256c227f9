#pragma once

#include <QString>
#include <QtGlobal>

// The consuntivo split of an activity among its client companies: the
// approved public and private-only amounts shared by the companies'
// approved trainees, less the cut for approved items never realised and the
// cut for trainees lost; a company with no trainee left drops out; then the
// minimum private percentage, the cap at the approved public contribution
// and the rounding of both shares to the cent (half to even). The result is
// moduloQuote().VettQuoteConsuntivo, one element per stage-18 company in
// the order read.
//
// Both trap their errors: a failure shows "Errore: n - description" and
// "durante il calcolo della Quota Pubblica Maturata e della Quota di
// Cofinanziamento Maturata per il corso <id>" (critical, "Calcolo Quote
// Pubblica e Private Maturate"), empties the vector and gives false. No
// stage-18 company: the missing-companies message, the vector as it was,
// false. They write nothing to the database.

// At closing: the closing declaration's year (first Val_Att_e_Ore row of
// period 99; none is an error) and period 99. TabelleDefinitive "S" reads
// the consuntivo company rows (percentage and trainees) from AziendeCorsi at
// stage 40, "N" from the work copy AziendeCorsi40_Provvi.
bool CalcoloQuoteConsuntivoChiusura(qint32 IdAttivita, const QString& TabelleDefinitive);

// For the declaration period of the working context (g_AnnoSolare,
// g_QuadrimestreNum): the percentages of the stage-18 rows, the trainees of
// the period's rows of AziendeCorsiDichiarazioni_Provvi. Sets
// g_CriteriPeriodo, which keeps its value also when a later step fails.
bool CalcoloQuoteConsuntivoPeriodo(qint32 IdAttivita);
