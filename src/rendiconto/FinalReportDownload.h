#pragma once

class FinestraRendiconti;

// The final-report window's downloads from the central services, made with
// the window's transfer object and state (FinestraRendiconti). One at a
// time: while one runs, a second call of either returns false at once and
// does nothing (the window also disables its commands meanwhile).
//
// Both end their work in an error trap: an error that no step handled hides
// the wait panel and shows "Errore in '<procedure>': " + description + " - "
// + number (title "Viduv KORAL55", critical icon); in the "DEBUG" run mode
// "Resume" is offered and the failed step runs again (bounded); otherwise
// the procedure ends: with True when it stopped before its request (as
// after a refused version check), with False from the request on, so that
// nothing passes for downloaded that was not loaded.

// The dossier's final-report data. Without `forza`, a dossier that has its
// Rendiconti row answers True at once. Otherwise: the connection prompt
// "Attivazione collegamento con Internet." ... (OK and Cancel, title "Scarico
// Dati"; Cancel answers False); the version check (ControllaVersioneApplicativo:
// refused, True and nothing downloaded); for directive 13 and year 2005 the
// apprenticeship-year check (VerificaAnnoGestioneApprendistato, with its
// messages; year 2007 or an undetermined year end with True); the service
// login (g_Email empty afterwards: False, no message); the wait panel and
// hourglass; the identity (Brina2; empty: "Autenticazione non riuscita",
// True); the request RENDICONTO through the bridge (gruppo, codice,
// annoGestione, numPratica; the test-database choice when the command line
// is exactly "DEBUG"). A refused reply (a transfer error, "ERRORE:", "ERRORE
// nel collegamento" in any case, a server's page) gets the protocol's
// failure report and False. An accepted reply, without what precedes its
// first "#", becomes tmpFiles.tx1 and is split (SeparaFileScaricati).
// Dossiers that manage client companies (PraticaGestisceCommittenti) or of
// a self-certified directive (g_Autocertificato "S") then ask DATICOMMITTENTI
// directly (gruppo, codice, passwd: g_PasswordServizi upper-cased, anno,
// pratica; a password holding "&" or "=" is refused before posting with a
// message that does not quote it; the test-database choice again) and load
// with CaricaFileRendiconto; a refused reply gets the failure report by its
// response code and False, the files of the first reply staying unloaded.
// The others load with CaricaFileRendicontoRidotto. The result is the
// load's; tmpFiles.tx1 is deleted after it.
bool ScaricoDati(FinestraRendiconti& finestra, bool forza);

// The trainee and enrolment refresh of the auditor request: the connection
// notice (OK only), the version check (refused: True, nothing done), the
// service login (given up: False), the identity (empty: "Autenticazione non
// riuscita", True), the request RENDICONTO (through the bridge; with the
// command line "TEST" in any case straight to RENDICONTOtest of
// "scaricoTEST", the query alone as its body). A refused reply ("ERRORE:" in
// any case, a failed transfer, a server's page) gets the failure report by
// its response code and False. An accepted one is split, RenCorsi.tx1,
// CorsiCodPercorso.txt, Caratteristiche.txt and Verbali.txt are deleted
// unread (EliminaFileNonCaricati), in the "DEBUG" run mode a pause lets the
// files be edited, and the result is CaricaFileAllieviEdIscrizioni's.
bool ScaricaAllieviEdIscrizioni(FinestraRendiconti& finestra);

// Deletes RenCorsi.tx1, CorsiCodPercorso.txt, Caratteristiche.txt and
// Verbali.txt from the program folder where present.
void EliminaFileNonCaricati();
