#pragma once

#include "platform/base/Variant.h"

#include <QString>

// The work table RideterminatiStampaR1 of the local database: the
// recognised amounts (Riconosciuti) of the dossier's activities by
// macro-item with the description of the macro-item group, each
// activity's re-determined total (period 60 of year 0) on the rows of one
// group.

// Rebuilds the table for g_NumPratica: made anew from Riconosciuti (its
// amount kept in Totale_Spesa_EuroOriginale, Totale_Spesa_Euro 0), then for
// each activity, in ascending order, the closing maturato of each of its
// re-determined items (approved at stage 18, under cost centres that do not
// count towards the sources) summed - divided by 1.2 under the flat-rate
// CIF choice for a course with quote shares of its own and no flat-rate
// share - rounded to cents (halves to even) and written on the activity's
// rows of the macro-item group of the last item read. The receipts database
// is reached through the shared connection meanwhile: g_dbVX7310 is closed
// first and opened again, exclusively, at the end.
//
// Error 3010 (the table is already there) drops the table and runs the step
// again, once. Any other error - g_dbVX7310 not open on entry included -
// shows "Si è verificato un errore in fase di caricamento dei dati di
// Rideterminato: <description>" with the request to end the program
// (information icon, title "CaricaRideterminatiST_R1"); with the command
// line "DEBUG" the step runs again (a bounded number of times), otherwise
// the program ends (kl::ProgramEnded).
void CaricaRideterminatiST_R1();

// Drops the local table named exactly `nomeTabella` (letter case
// included), when there is one, and refreshes the table list. Errors reach
// the caller.
void CancellaTabellaKL(const QString& nomeTabella);

// The sum of Totale_Spesa_Euro of RideterminatiStampaR1 over the rows of
// the macro-item group (the first argument is not used): Null when the
// group has no row. Errors reach the caller.
kl::Variant SommaGruppoRideterminati(const kl::Variant& nonUsato, int codGruppoM);
