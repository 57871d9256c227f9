#pragma once

#include "checklists/CheckListWindow.h"

// What the access sequence needs of the check-list window besides its
// services' view of it.
class FinestraAccessoCheckList : public FinestraCheckList {
public:
    // The pictures of the commands and the header of the working context.
    virtual void mostraCriteriSelezionati() = 0;
    // Fills the operation list; False when it has no operation to show (the
    // user has been told why; the sequence then closes the window).
    virtual bool caricaElencoOperazioni() = 0;
    virtual void aggiornaSituazionePratica() = 0;
    // Closes the window once the event that runs the sequence has returned.
    virtual void chiudi() = 0;
};

// The first activation of the check-list window: identifiers, numbers, the
// operation list, the operations' data and implementation period, the
// removal of suppressed operations and the items, each asked for when
// missing. A step that closes the window ends the sequence at once. A
// database error of a step that traps none is shown "Name - number -
// description", and the window closes.
void SequenzaAccessoCheckList(FinestraAccessoCheckList& finestra);
