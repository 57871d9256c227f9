#pragma once

#include "rendiconto/unlock/UnlockRequest.h"
#include "services/ServiceProtocol.h"
#include "services/UnlockServices.h"

#include <QString>

// What the unlock window lends to the acquisition: its transfer object and
// wait panel, the latest local request as its last refresh loaded it, the
// central record that every successful read replaces, and the refresh
// itself (the latest local request loaded again and shown, the commands
// set).
class FinestraSblocco : public FinestraServizi {
public:
    virtual const RichiestaSbloccoLocale& richiestaLocale() const = 0;
    virtual RecordSbloccoCentrale& recordCentrale() = 0;
    virtual void aggiorna() = 0;
};

// Acquires the unlock of the dossier's latest request once the region has
// authorised it; `tipo` is the command's type, sent with the state-3 write.
// In order, each step ending the acquisition with its message when it
// fails:
//  1. the question "Attivazione collegamento con Internet." (OK, Cancel);
//  2. the whole-table handle g_dbVX7310 is let go;
//  3. exclusive access to the receipts database (VerificaAperturaDB, its
//     unlock wording), then "Altri utenti connessi a VX7310 ...";
//  4. g_dbVX7310 opened exclusively before the exclusive connection closes,
//     so that nobody can slip in between; it stays open until a completed
//     acquisition, the next acquisition or the window's closing;
//  5. the version check (the menu's wording);
//  6. the central record read;
//  7. a central request dated before the local one (an empty date counts
//     as before): the local row is deleted, the window refreshed;
//  8. a central type differing from the local one: the local row aligned;
//  9. by central state: "1" not yet authorised; "3" already carried out
//     (the local row aligned, nothing reset) - unless the request is marked
//     as owing its reset (SbloccoDaApplicare: a reset that failed after the
//     central write), which is then completed as in step 12; "5" refused
//     (aligned); "2" goes on; any other state shows its description
//     (SbloccoStato) and records nothing;
// 10. the central state "3" written, then read back (11);
// 12. the local reset (ApplicaSblocco with the type read back), the local
//     row aligned, the window refreshed and g_dbVX7310 closed. A reset that
//     fails leaves its rows as they were, the local row in state "2" and the
//     request marked as owing its reset, so that the next acquisition
//     completes it; the reset that succeeds removes the mark with its own
//     statements.
// Database errors of steps 4 and 7 are shown; nothing else raises.
void AcquisisciSblocco(FinestraSblocco& finestra, const QString& tipo);

// The question that opens both central flows of the unlock window:
// "Attivazione collegamento con Internet." ... (title "Scarico Dati",
// information icon, OK and Cancel); True on OK.
bool ConfermaCollegamento();

// Closes g_dbVX7310 when it is open; never raises.
void ChiudiBaseDatiVX7310();
