#pragma once

#include <QString>

// The ways into the receipts database besides the shared connection of
// core/ReceiptsConnection.h.

// What the operation that asks for exclusive access does, as the message's
// second line names it: the data to transmit ("Durante l'elaborazione dei
// dati da trasmettere nessuna altra postazione deve essere connessa.") or
// the update of both databases by an unlock ("Durante l'aggiornamento dei
// dati nessuna altra postazione deve essere connessa.").
enum class ScopoAccessoEsclusivo { Trasmissione, Aggiornamento };

// Exclusive-access probe, run before an operation that changes both
// databases: closes g_cnVX7310 and opens it again exclusively. True when
// granted (the connection is left open, exclusive). Otherwise - the file
// held by anybody else, missing, its password refused - it tells the user
// to close every other access ("VX7310 - Elaborazione Dati."; in the "DEBUG"
// run mode first "Errore " with the error) and gives False, the connection
// closed. Never raises.
bool VerificaAperturaDB(ScopoAccessoEsclusivo scopo = ScopoAccessoEsclusivo::Trasmissione);

// The whole-table way in: g_dbVX7310 opened exclusively (read and write) on
// g_PathMdbVX7310 with the receipts database's password; 3024 missing file,
// 3031 wrong password, 3356 held by another process. Whoever opens it closes
// it with ChiudiDbVX7310 (nothing when it is not open).
void ApriDbVX7310();
void ChiudiDbVX7310();
// g_dbVX7310, open exclusively, becomes the shared connection g_cnVX7310
// (ApriConnessioneVX7310's "MULTIUTENZA") in place: the file is never let
// go in between, so no other workstation can take it exclusively at that
// moment, and its catalogue is not read again. g_dbVX7310 is empty
// afterwards. When it is not open, or a transaction of it is still open
// (which closing it would undo), it is closed and the connection opened as
// ApriConnessioneVX7310 opens it.
void CondividiDbVX7310();

// Locks the dossier's quote shares: RevisoreRichiesto "S" on every
// GiustifCorsi row of the dossier's receipts-database courses, in one
// statement on a shared connection that it opens and closes. A failure
// shows "number - description" (no title) and changes nothing. True when
// the shares are locked.
bool ImpostaRevisoreRichiesto(const QString& NumPratica);

// The statement of ImpostaRevisoreRichiesto, on g_cnVX7310 as the caller
// left it open; errors reach the caller.
void BloccaQuoteParte(const QString& NumPratica);
