#pragma once

#include <QString>

#include <functional>

class ContestoCaricamentoRend;
class FinestraRendiconti;

// The readiness chain of the auditor request of the working-context dossier
// (the final-report window's "Richiesta Revisore e invio dati di
// Consuntivo"). In order: the refusals by directive (g_Autocertificato
// "N"), run mode ("FUNZIONARIO") and transmission (R/1 transmitted; a
// transmitted consuntivo asks first); the operator-code check; the notice of
// an auditor request already sent; the apprenticeship-year check (directive
// 13, year 2005; "DEBUG" offers to force "2007"); a consuntivo printed in
// definitive form goes straight to the end. Then the approved-expense
// download and reload, the section-1 decisions, the client companies, the
// unpaid receipts (a question), the front-page seats, the decoding tables
// (once per program run: the download window `mostraAggiornamentoTabelle`,
// then their update; g_TabDecodificaAggiornate is set after it), the
// receipts database held exclusively (first through g_cnVX7310, then
// through g_dbVX7310, always closed again) for the partner and delegation
// download and reloads, the coherence check, and, for a directive with the
// end-of-course obligation, the trainee and enrolment refresh with the
// attendance recomputation and the change list ElencoVariazioneAllievi.txt;
// then the closing notice.
//
// True when the auditor-request window may open; False after the message of
// the step that stopped. Every message is the one of its step; what earlier
// steps changed stays. An unexpected error of a step (a database or file
// error, hours past 16 bits) stops the chain after a message naming the step
// (critical icon, title "KL5500 - Richiesta Revisore."); the step's own
// writes are undone.
bool RichiestaRevisoreConsentita(FinestraRendiconti& finestra, const std::function<bool()>& mostraAggiornamentoTabelle);

// No activity of the dossier of the final-report types (g_TipoAttRendiconto)
// waits for its section-1 decision (Rendicontato empty or Null).
bool VerificaAttivitaRendicontate(const QString& NumPratica);

// No receipt share of the dossier (QryRiepilogo of the receipts database,
// on a shared connection opened and closed here) lacks its payment date,
// the flat-rate CIF share ("000000") aside. An error tells the user that
// the receipts count as unpaid (number - description, then two lines; no
// icon) and gives False.
bool VerificaGiustificativiQuietanzati();

// ElencoVariazioneAllievi.txt of the program folder replaced by three lines
// each ended by CR LF: new trainees, changed enrolments, changed attendance
// hours. Written to a temporary name and renamed. Returns its path.
QString ScriviElencoVariazioneAllievi(const QString& allieviNuovi, const QString& iscrizioniVariate,
                                      const QString& orePresenzaVariate);
