#pragma once

#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

// The questions to the central service DPS_INVIATE (bridge, production
// keys unless the options say otherwise) on whether an expense declaration
// of the current dossier is on the central archives. A reply is accepted
// when it holds no "ERRORE:", the transfer completed and it is no server
// page ("<H" or "<h" anywhere).

// The answer on a period, told apart from a failed call.
enum class EsitoPeriodo {
    NonTrasmesso,   // the accepted reply holds "PERIODO NON TRASMESSO" (exact case)
    GiaTrasmesso,   // it holds "PERIODO GIA TRASMESSO" (exact case) and not the other
    NonVerificato,  // no answer: an empty reply or a reply not accepted,
                    // both reported to the user first
    NessunoDeiDue,  // an accepted reply that holds neither text (the words in
                    // lower case...): the period is not said to be free, and
                    // the check itself reports nothing
};

// How the current-period question is asked.
struct OpzioniPeriodoTrasmesso {
    // The certification print's question offers the test databases when
    // the command line is exactly "DEBUG" (DPS_INVIATEtest).
    InterruttoreTest test = InterruttoreTest::Nessuno;
    // The icon of the empty-reply message.
    int iconaRispostaVuota = kl::vbInformation;
};

// The certification print's question: the test databases offered, an
// empty reply told with the critical icon.
inline constexpr OpzioniPeriodoTrasmesso kPeriodoStampaCertificazione{InterruttoreTest::SceltaDatabase, kl::vbCritical};

// The current period: query v_pratica = g_NumPratica, v_annosolare =
// g_AnnoSolare, v_periodo = g_QuadrimestreNum (99 for the closing one).
// An empty reply shows "Non è stato possibile verificare se i dati della
// dichiarazione di spesa del periodo sono presenti sull'archivio
// centrale." (title "Anomalia nella verifica delle Trasmissione"); a reply
// not accepted gets the standard failure report after the normal pointer.
EsitoPeriodo VerificaPeriodoNonTrasmesso(FinestraServizi& finestra, const OpzioniPeriodoTrasmesso& opzioni = {});

// The context window's question, on the period it is about to move a
// declaration to rather than the working context's: query v_pratica =
// `NumPratica`, v_annosolare = `AnnoSolare`, v_periodo = `Periodo` (the
// period number as text, "99" for the closing one). An empty reply shows
// "Il servizio di verifica dei periodi trasmessi non ha restituito alcuna
// risposta: non è possibile stabilire se il periodo risulta già trasmesso."
// (title "Verifica periodo trasmesso", critical icon); a reply not accepted
// gets the standard failure report after the normal mouse pointer.
EsitoPeriodo VerificaPeriodoNonTrasmesso(FinestraServizi& finestra, const QString& NumPratica,
                                         const QString& AnnoSolare, const QString& Periodo);

// The closing declaration: query v_pratica = g_NumPratica, v_annosolare =
// "vuoto", v_periodo = 99. True when the accepted reply holds "PERIODO GIA
// TRASMESSO" (exact case). An empty reply or one not accepted shows "Non è
// stato possibile verificare se i dati della dichirazione di spesa di
// chiusura sono presenti sull'archivio centrale." (same title and icon),
// the latter followed by the standard failure report.
bool VerificaChiusuraTrasmessa(FinestraServizi& finestra);
