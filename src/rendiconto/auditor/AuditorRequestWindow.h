#pragma once

#include "services/ServiceProtocol.h"

#include <QString>

// What the auditor-request window lends to its central-state read and its
// request services: its transfer object and transfer state (TestoRisposta,
// EsitoTrasferimento, CodiceErroreTrasferimento, LetturaCompletata, gathered
// by the protocol's state handler with LblInf2 as the status line), its
// request-date box maskDataRichiesta, its send command cmdSend and its
// status line LblInf2. The window implements it; tests record it.
class FinestraRichiestaRevisore : public FinestraServizi {
public:
    // The text of maskDataRichiesta, "dd/mm/yyyy"; empty when the box holds
    // no date.
    virtual QString dataRichiesta() const = 0;
    virtual void impostaDataRichiesta(const QString& testo) = 0;
    virtual void abilitaDataRichiesta(bool abilitata) = 0;
    // cmdSend's enabled state.
    virtual void abilitaInvio(bool abilitato) = 0;
    // LblInf2's caption.
    virtual void impostaStato(const QString& testo) = 0;
};
