#pragma once

#include "consuntivo/CofinancingService.h"

#include <QString>

// What the definitive print and send asks of the print-and-send window:
// its central-service calls (each after its own messages), the decoding
// tables' download window and the send window, both shown modally.
class FinestraCancello : public FinestraCofinanziamento {
public:
    virtual bool ControllaCambioCodiceOperatore() = 0;
    virtual bool ConsentiInvioRendiconto() = 0;
    virtual bool ScaricaDatiPratiche() = 0;
    virtual bool ScaricaPartnerEdelegheVX7310() = 0;
    virtual QString VerificaRichiestaSblocco() = 0;
    virtual bool AnnullaRichiestaSblocco() = 0;
    // True when the download was received.
    virtual bool MostraScaricoTabelleDecodifica() = 0;
    virtual void MostraInvio() = 0;
};

// The definitive print and send of the final report (the command
// "Stampa Definitivo Trasmissione Dati"). In order, the first refusal
// ending it with its message: the quote shares of unpaid receipts; the
// operator code (refused: g_InvioDaStTrasm False); the central state, which
// only sets g_InvioDaStTrasm. A transmitted final
// report then goes straight to the print kind "Definitiva" and the send
// window. Otherwise: the approved expenses downloaded and unchanged; the
// receipts database held exclusively while the partners and delegable
// items are downloaded and reloaded; the decoding tables refreshed once per
// run (g_TabDecodificaAggiornate); a pending unlock request cancelled on the
// user's Yes; no flat-rate CIF share kept the old way; the print kind
// "Definitiva"; the completeness checks; the send window.
//
// What a step has done stays done when a later one stops. The receipts
// database is released however the gate ends, an error's included; errors
// reach the caller.
void StampaDefinitivaETrasmissione(FinestraCancello& finestra);
