#pragma once

#include <QString>
#include <QtGlobal>

// The riconosciuto split of an activity among its client companies
// (moduloQuote().VettQuoteConsuntivo, one element per stage-18 company in
// the order read): the activity's recognised spending on the items that
// count and are not co-financing-only, shared by the companies' recognised
// trainees, plus each company's own recognised spending, gives its public
// share; its co-financing its private share; then the minimum private
// percentage, the rounding to the cent (half to even) and the equal split
// of shares within 0.02.
//
// TabelleDefinitive "S" reads the final tables (AziendeCorsi stage 60,
// RiconosciutiAttivita, RiconosciutiAzienda), "N" the work copies
// (AziendeCorsi60_Provvi and the _Provvi tables); any other mode fails.
//
// Before the split each reads its reference amounts for every company (the
// consuntivo one from AziendeCorsi stage 40 in mode "S" or from the table
// TabellaRiferimento in mode "N"; the rideterminato one from the period-60
// rows of AziendeCorsiDichiarazioni) into QuotaPubblicaMaturata and
// QuotaCofinanziamentoMaturata; an empty one fails the call, but they
// change no share.
//
// Errors are trapped: "Errore: n - description" and "durante il calcolo
// della Quota Pubblica a Riconosciuto e della Quota di Cofinanziamento a
// Riconosciuto per il corso <id>" (critical, "Calcolo Quote Pubblica e
// Private a Riconosciuto"), then the vector is emptied and the result is
// false; in the "DEBUG" run mode the calculation is offered again. No
// stage-18 company: "ATTENZIONE: nessuna azienda committente ..." (title
// "Ricalcolo Quote Pubbliche e Private a Riconosciuto"), the vector as it
// was, false. Nothing is written to the database.
bool CalcoloQuoteRiconosciutoDaConsuntivo(qint32 IdAttivita, const QString& TabellaRiferimento,
                                          const QString& TabelleDefinitive);
bool CalcoloQuoteRiconosciutoDaRideterminato(qint32 IdAttivita, const QString& TabellaRiferimento,
                                             const QString& TabelleDefinitive);

// The cent reconciliation of the stored riconosciuto shares
// (QuotePubblichePrivate60): when the activity's recognised spending plus
// its trainees' income co-financing differs from the sum of the stored
// shares by exactly one cent (after rounding the difference to the cent),
// that cent goes, up or down, to the private share of the company with the
// largest private share. True when the check ran to its end. An empty
// figure (no recognised row, no stage-60 company row, no stored share), a
// database error or a mode other than "S"/"N" shows the riconosciuto error
// message and gives false.
bool QuadraturaCentesimoRiconosciuto(qint32 IdAttivita, const QString& TabelleDefinitive);

// Adds Differenza to the private share of the activity's last row of
// QuotePubblichePrivate60 in ascending order of the private share; nothing
// when the activity has no row. Errors reach the caller.
void AssegnaDifferenzaCentesimo(double Differenza, qint32 IdAttivita);
