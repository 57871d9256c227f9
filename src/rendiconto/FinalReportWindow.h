#pragma once

#include "rendiconto/RendLoadContext.h"
#include "services/ServiceProtocol.h"

#include <QString>

// What the final-report window lends to its downloads and loads: its
// transfer object and transfer state (the reply text RispostaServizioRend,
// the outcome flag RispostaCompletaRend, the response code
// CodiceErroreInetRend and the chunk-loop flag RispostaCompleta, gathered
// by the protocol's state handler with the window's status label and
// progress bar), its wait panel (PanAttesa, mostraAttesa), its loading
// state and progress (LblInf2, PrgBar) and the few things below. The window
// implements it; tests record it.
class FinestraRendiconti : public FinestraServizi {
public:
    // The loading state carried from one loader to the next, with the
    // window's progress.
    virtual ContestoCaricamentoRend& caricamento() = 0;
    // LblInf's caption.
    virtual void impostaInfo(const QString& testo) = 0;
    // The service login FrmPwd, shown modally; the caller reads g_Email once
    // it has closed (empty: the user gave up).
    virtual void mostraAccessoServizi() = 0;
};
