#pragma once

#include "services/ServiceProtocol.h"

#include <QtGlobal>

class QString;

// What the check-list window lends to its services besides the protocol's
// transfer object and state: the wait panel's caption (its visibility is
// FinestraServizi::mostraAttesa), the operation list and the help and exit
// buttons, disabled while a request runs, and the check-list number of the
// operation in hand, which the callers test after each service.
class FinestraCheckList : public FinestraServizi {
public:
    virtual void didascaliaAttesa(const QString& testo) = 0;
    virtual void abilitaComandi(bool abilitati) = 0;
    virtual qint32& numCheckListOperazione() = 0;
};
