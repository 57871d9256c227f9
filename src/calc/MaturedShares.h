#pragma once

#include <QtGlobal>

// The matured shares of a period: the matured public spending of the period
// (SpPubbRidTot) is divided among the activity's client companies by their
// trainees of the period, and each company's matured public and private
// shares follow from what was approved for it (stage 18). Each fills a
// vector of the module (ClientCompanyShareState.h), one element per stage-18
// company in the order read, and on success sets g_TotQuotePrivate-
// Committenti to the companies' private total.
//
// The trainees of the period depend on g_Provenienza (exact text): the "60"
// calculations read the activity's AziendeCorsiDichiarazioni_Provvi rows of
// period 60 for "RICONOSCIUTORIDETERMINATO" and "Riconosciuto
// Rideterminato", the "99" ones the rows of the working period for
// "RIDETERMINATO99"; an empty tag reads the stage-60 AziendeCorsi rows
// (not in the coefficient declaration variant); any other tag reads no
// trainees (every company has 0).
//
// Errors are trapped: a database error, an empty value converted, an empty
// total, a division by zero, a 16-bit figure (company count, AllAppComm,
// N18, N60, ND) beyond 32,767 or an 8-bit snapshot count beyond 255 shows
// "Errore: n - description" and "durante il calcolo della Quota Pubblica
// Maturata e della Quota di Cofinanziamento Maturata per il corso <id>"
// (critical, "Calcolo Quote Pubblica e Private Maturate"), sets
// g_TotQuotePrivateCommittenti to -1, empties the vector and gives false.
// No stage-18 company: the missing-companies message, false, the vector and
// g_TotQuotePrivateCommittenti as they were. Only the snapshots write to
// the database.

// Section-1 rideterminato (period 60), shares from the approved
// contributions and the stage-60 percentages. When the raw command line is
// exactly "DEBUG" it ends with the PRE snapshot.
bool CalcoloQuoteMaturate60(qint32 IdAttivita, double SpPubbRidTot);
// The declaration of the working period: no percentage change, and a
// period without trainees (ND 0) gives 0 shares instead of failing.
bool CalcoloQuoteMaturate99(qint32 IdAttivita, double SpPubbRidTot);

// The coefficient variant: public part by trainees, theoretical private
// part by the stage-40 percentage times the company's CoeffQuotaPri, with a
// tolerance of 0.1 and the floor at the minimum percentage. The "60" one
// ends with the POST snapshot (and its message) after every success.
bool CalcoloQuoteMaturate60Coeff(qint32 IdAttivita, double SpPubbRidTot);
bool CalcoloQuoteMaturate99Coeff(qint32 IdAttivita, double SpPubbRidTot);

// Activity totals. Each runs one sum; an empty sum (no row, or only empty
// values) cannot be converted (94).
// Trainees of the stage-18 AziendeCorsi rows.
double LeggiTotaleAllievi18(qint32 IdAttivita);
// Trainees of the AziendeCorsiDichiarazioni_Provvi rows of period 60, any
// year; beyond 32,767 raises 6.
qint16 LeggiTotaleAllievi60(qint32 IdAttivita);
// Trainees of the AziendeCorsiDichiarazioni_Provvi rows of the working
// period (g_QuadrimestreNum, g_AnnoSolare). Any failure shows "Si è
// verificato un errore nella lettura del dato del numero di allievi." ...
// (critical, "Dati allievi su DPS mancanti.") and ends the program
// (kl::ProgramEnded).
qint16 LeggiTotaleAllieviDPS(qint32 IdAttivita);
// TotEuro of the activity's approved items joined with every
// Centri_di_Costo_Spese row of the item whose SoloCofinanziamento is "N".
double LeggiImportoPubblicoApprovato(qint32 IdAttivita);
