#pragma once

#include <QtGlobal>

// The checks around the saving of the client-company consuntivo of an
// activity. Database errors reach the caller.

// What the checks need of the window: whether its activity-level amounts
// are shown (the activity has a section-1 consuntivo), and where to take
// the user to.
class FinestraControlliCommittenti {
public:
    virtual ~FinestraControlliCommittenti() = default;
    virtual bool importiAttivitaVisibili() const = 0;
    // The trainee box on the CONSUNTIVO tab.
    virtual void mostraAllievi() = 0;
    // The activity-level entry command on the CONSUNTIVO tab.
    virtual void mostraImportiAttivita() = 0;
};

// Before anything is written (titles "Verifica Dati"): trainees above the
// approval (a question), trainees other than the closing declaration's, an
// activity-level amount not entered ("Nessun dato salvato."), the section-1
// co-financing-only amounts (a question) and the quote shares of the
// receipts database. False: nothing is to be saved; the user was told.
bool ControllaDatiBloccanti(qint32 IdAttivita, FinestraControlliCommittenti& finestra);

// After the saving (warnings titled "Controllo Dati non bloccante.", which
// say the data were saved): a company amount not entered, trainees above
// the approval or not entered, shares not recalculated, then the quote
// shares and the co-financing-only amounts. True: the compilation is
// complete.
bool ControllaDatiNonBloccanti(qint32 IdAttivita, FinestraControlliCommittenti& finestra);

// Every company of AziendeCorsi40_Provvi has both shares and each differs
// by at most 0.01 from a fresh calculation (which rewrites
// QuotePubblichePrivate40).
bool VerificaRicalcoloQuote(qint32 IdAttivita);
