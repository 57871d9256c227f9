#pragma once

#include <QString>
#include <QtGlobal>

class FinestraServizi;

// The central registration of an uploaded transmission file with the
// service REGISTRATRASMISSIONE (bridge, production keys in every run mode,
// the identity of Brina2 as "brina_id" last). The query, values as they
// are: v_SiglaApplicativo=KL5500, v_gruppo = g_GrupOpe, v_codice =
// g_Operatore, v_TipoTX = the kind, v_Versione = the version's three numbers
// one after the other (2.0.15 gives 2015), v_NomeFileTX = g_FileDPS, then
// the sender's own keys (below), v_IndirizzoMail = g_Email, brina_id.
//
// Nothing is posted without an identity ("Autenticazione non riuscita") or
// when a value holds "&" or "=" (an e-mail address such as "a&b@x.it": the
// protocol's "Richiesta non inviata" message). A reply is accepted when it
// holds no "ERRORE:" (any case), no "ERRORE nel collegamento." (exact case)
// and no "<H"/"<h", and the transfer completed; an accepted reply gives
// True only when it holds "Scrittura effettuata" (exact case), without a
// message either way. A reply not accepted gets the protocol's failure
// report. An unexpected error shows "Errore in 'LeggiRecordCentrale': "
// description " - " number (title "Viduv KORAL55"; in the "DEBUG" run mode
// "Resume" offers the registration again, a bounded number of times).
// Callers go on whatever the result.

// The declaration's registration: kind "DPS", then v_pratica =
// g_NumPratica, v_periodo = the period number (99 for the closing one),
// v_anno_solare = the calendar year. An accepted reply replaces
// LogRegistrazioneTX.txt of the program folder with the reply and CR LF
// (written whole under another name, then renamed); a reply not accepted
// leaves the previous log.
bool RegistraTrasmissione(FinestraServizi& finestra, const QString& TipoTX, quint8 Periodo, const QString& AnnoSolare);

// The final report's registration: kind "R1_40" or "R1_60", then
// v_stato_avanzamento = the stage ("40" or "60") and v_pratica =
// g_NumPratica. No log.
bool RegistraTrasmissioneR1(FinestraServizi& finestra, const QString& TipoTX, const QString& StatoAvanzamento);
