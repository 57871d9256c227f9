#pragma once

#include "consuntivo/CofinancingService.h"

#include <QtGlobal>

// The checks the client-company window at riconosciuto runs on its work
// copies of the current activity (g_IdAttivita) before and after saving.
// Questions have the buttons Yes and No; database errors reach the caller.

// What the checks ask of the window besides its co-financing service
// (VerificaPercentualiMinimeCofinanziamento may download the companies'
// minimum percentages): showing its riconosciuto tab and putting the focus
// on the companies' entry command when that command is enabled.
class FinestraControlliRiconosciuto : public FinestraCofinanziamento {
public:
    virtual void schedaRiconosciuto() {}
    virtual void fuocoInserimentoAziende() {}
};

// The ordered chain before saving: True when the save may go on. A step
// that blocks, or a question answered No, tells why and gives False; the
// work copies are unchanged. Reaching the rounding step rounds the
// section-1 amounts (Bonifica538B) for good; the shares are recomputed into
// QuotePubblichePrivate60. An activity without its section-1 riconosciuto
// has no riconosciuto work copies to save: it is told and refused.
bool ControllaDatiRiconosciutoCommittenti(FinestraControlliRiconosciuto& finestra);

// After a save: True when the activity's sheet is complete. Silent but for
// the quote-share check's own message, the co-financing service and, in
// the "DEBUG" run mode, the question on the co-financing limit.
bool VerificaCompletezzaRiconosciutoCommittenti(FinestraControlliRiconosciuto& finestra);

// The activity's section-1 amounts (Riconosciuti.Totale_Spesa_Euro) not at
// two decimals rounded to the cent, a half to the even one, in one
// transaction; empty amounts stay empty.
void Bonifica538B(qint32 IdAttivita);
