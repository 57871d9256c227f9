#pragma once

#include <QString>
#include <QtGlobal>

// The minimum share of the realisation costs (the item whose description is
// "realizzazione", with the trainees' lost income, "Mancato Reddito": item
// "r" sub-item 1) in an activity's recognised costs, under the directives
// whose FlagPercReal asks for it.

// FlagPercReal of the main database's Direttiva row, "" for Null; a missing
// row reaches the caller.
QString DirettivaFlagPercReal(quint8 CodDiret, const QString& AnnGest);
// PercMinReal of the row (0: no minimum; -1: the table is not up to date);
// a missing row or a Null value reaches the caller.
double DirettivaPercMinReal(quint8 CodDiret, const QString& AnnGest);

// The working directive's realisation item: the receipts database's
// VociSpesa row described "realizzazione" among the directive's items
// (VociSpesaDirettiva); empty when it has none. On g_cnVX7310 opened by the
// caller; errors reach the caller.
QString VoceRealizzazioneDirettiva();

// The recognised amount of the working directive's realisation item for the
// activity (SommaQuoteVoce), 0 when the directive has none. On g_cnVX7310
// opened by the caller; errors reach the caller.
double RiconosciutoRealizzazione(qint32 IdAttivita);

// The rule on one activity, in the mode of the recognised total: an
// excluded action (AttivitaAzioneEsclusa) passes first; then by FlagPercReal:
// "N" passes; "S" with PercMinReal 0 passes, -1 fails after "Controllo non
// effettuabile."; empty fails after the same message (with the command line
// "DEBUG" the user may force the check with a minimum of 0 % instead); any
// other value checks with 0 %. A directive without a realisation item
// passes. The rule fails when p / 100 * T is above R + MR, showing the
// shortfall ("Percentuale minima dei Costi di Realizzazione Riconosciuti.").
// A database error gives False after the box
// "VerificaPercentualiRealizzazioneAttivita - attività <id> - <number> -
// <description>" (in "DEBUG" the box "RESUME" offers to run it again). On
// g_cnVX7310 opened by the caller.
bool VerificaPercentualiRealizzazioneAttivita(qint32 IdAttivita, const QString& modo);

// The same rule ("Definitivo") on the working dossier's activities of the
// reported types (projects "P" on an L2 directive with project operations)
// as the receipts database's Corsi lists them, stopping at the first
// failure; True when at least one activity was seen and none failed.
bool VerificaPercentualiRealizzazionePratica();

// Before the automatic riconosciuto of an operation: the reported, not yet
// certified activities of the dossier of the reported types with that
// IdOperazione, measured on recognised amounts when every share of the
// activity is recognised (TutteQuoteParteRiconosciute), on consuntivo
// amounts otherwise, without Mancato Reddito. Empty when all pass; else CR LF
// and the first failing activity, after its message. A directive without a
// realisation item shows "Voce Spesa 'Realizzazione' non individuata." and
// ends the program. Any other failure shows "Errore in
// VerificaPercentualiRealizzazioneAuto" and gives "(Elenco corsi non
// determinabile a causa di anomalia). ".
QString VerificaPercentualiRealizzazioneAuto(qint32 IdOperazione);

// No quote share of the activity has a Null recognised amount. On
// g_cnVX7310; errors reach the caller.
bool TutteQuoteParteRiconosciute(qint32 IdAttivita);
