#pragma once

#include <QtGlobal>

// Yes/no questions that decide whose quote shares an activity answers for.
// Errors reach the caller.

// On an L2 directive with project operations (DirettivaL2OperazioniP), the
// activity is a principal course with at least one course merged into it
// (EsistonoAccorpati and VerificaProgrAccorp). Main database only.
bool AttivitaConAccorpatiDaConsiderare(qint32 IdAttivita);

// Direct training: the working directive manages client companies
// (DirettivaGestioneCommittentiEsiste), the activity has client companies in
// the receipts database (AziendeCorsi, on g_cnVX7310 as the caller left it
// open) and every one of them is the current operator (group and code, as
// g_GrupOpe followed by g_Operatore).
bool AttivitaFormazioneDiretta(qint32 IdAttivita);

// The receipts database (g_cnVX7310, as the caller left it open) lists items
// open to delegation (CorsiVociDelega) for the activity.
bool AttivitaConVociDelega(qint32 IdAttivita);
