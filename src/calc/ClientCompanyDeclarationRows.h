#pragma once

#include <QString>
#include <QtGlobal>

// Client-company rows of the declarations (AziendeCorsiDichiarazioni and
// its work copy AziendeCorsiDichiarazioni_Provvi).

// Fills the work copy (not emptied here) with the activity's rideterminato
// company rows (period 60), copied unchanged; when it has none, seeds them
// from its closing declaration (period 99): one row per company, AnnoSolare
// "0", period 60, NumAllievi Null, amounts 0. Errors reach the caller (a
// row already in the work copy raises 3022, nothing added).
void CaricaAziendeCorsiDichiarazioniProvvi(qint32 IdAttivita);

// PercMinPrivato of the company's approved row (stage 18) for the current
// activity g_IdAttivita, rounded half to even. No such row raises 3021, a
// Null percentage 94.
qint16 LeggiPercMinPrivatoAzienda(const QString& AzIpAddress, qint32 AzCodice, qint32 AzCompSubCodice);

// Completes the closing declaration of the dossier g_NumPratica when the
// working period is the closing one (g_Quadrimestre "C"; otherwise nothing):
// for each activity whose closing company rows (period 99) lack a public or
// a private amount, copies its closing rows into the work copy
// (CaricaAziendeCorsiDichiarazioniProvvi99), has the share module split the
// working period (AggTabQuoteConsuntivoPeriodo into
// QuotePubblichePrivatePeriodo) and writes the shares back
// (AggiornaQuoteDichiarazioneChiusura). Traps every error: when the raw
// command line is exactly "DEBUG" shows its description (OK, the program's
// title); in every case it stops there, activities already completed
// keeping their amounts.
void ControllaMaturatoDPS99Pratica();

// Appends the activity's closing company rows (period 99) to
// AziendeCorsiDichiarazioni_Provvi unchanged, all or none; the work copy is
// not emptied. Errors reach the caller (rows already there: 3022).
void CaricaAziendeCorsiDichiarazioniProvvi99(qint32 IdAttivita);

// In the activity's closing company rows that have a share in
// QuotePubblichePrivatePeriodo: ContribPubblico, ContribPrivato and their
// sum as CostoTotale. Errors reach the caller.
void AggiornaQuoteDichiarazioneChiusura(qint32 IdAttivita);

// The client-company shares of the dossier's reported activities
// (g_NumPratica, g_AnnGest, Rendicontato "S"): first the minimum private
// percentages of the non-approved AziendeCorsi rows are raised to those of
// TempPercAzienda (never lowered); then, per activity, the consuntivo split
// into QuotePubblichePrivate40 is written into the stage-40 rows (with
// CostoTotale) and, for self-certified directives (g_Autocertificato "S"),
// the riconosciuto split into QuotePubblichePrivate60 into the stage-60
// rows (CostoTotale kept). True when every step ran; any error gives false
// with no message of its own, the updates already made staying.
bool AggiornaQuoteCommittenti();
