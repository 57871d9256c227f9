#pragma once

class FinestraServizi;

// The two questions to the central service DPS_INVIATE (bridge, production
// keys in every run mode) on whether an expense declaration of the current
// dossier is on the central archives. Neither can tell a failed call from
// the answer: both return False after any failure, which they have
// reported to the user first. A reply is accepted when it holds no
// "ERRORE:", the transfer completed and it is no server page ("<H" or "<h"
// anywhere).

// The current period: query v_pratica = g_NumPratica, v_annosolare =
// g_AnnoSolare, v_periodo = g_QuadrimestreNum (99 for the closing one).
// True when the accepted reply holds "PERIODO NON TRASMESSO" (exact case):
// the period may be transmitted. An empty reply shows "Non è stato
// possibile verificare se i dati della dichiarazione di spesa del periodo
// sono presenti sull'archivio centrale." (title
// "Anomalia nella verifica delle Trasmissione", information icon); a reply
// not accepted gets the standard failure report.
bool VerificaPeriodoNonTrasmesso(FinestraServizi& finestra);

// The context window's question, on the period it is about to move a
// declaration to rather than the working context's: query v_pratica =
// `NumPratica`, v_annosolare = `AnnoSolare`, v_periodo = `Periodo` (the
// period number as text, "99" for the closing one). True when the accepted
// reply holds "PERIODO NON TRASMESSO" (exact case). An empty reply shows
// "Il servizio di verifica dei periodi trasmessi non ha restituito alcuna
// risposta: non è possibile stabilire se il periodo risulta già trasmesso."
// (title "Verifica periodo trasmesso", critical icon); a reply not accepted
// gets the standard failure report after the normal mouse pointer.
bool VerificaPeriodoNonTrasmesso(FinestraServizi& finestra, const QString& NumPratica, const QString& AnnoSolare,
                                 const QString& Periodo);

// The closing declaration: query v_pratica = g_NumPratica, v_annosolare =
// "vuoto", v_periodo = 99. True when the accepted reply holds "PERIODO GIA
// TRASMESSO" (exact case). An empty reply or one not accepted shows "Non è
// stato possibile verificare se i dati della dichirazione di spesa di
// chiusura sono presenti sull'archivio centrale." (same title and icon),
// the latter followed by the standard failure report.
bool VerificaChiusuraTrasmessa(FinestraServizi& finestra);
