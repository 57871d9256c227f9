#pragma once

#include "platform/ui/widgets/Form.h"
#include "registers/windows/ElencoPersone.h"

// "Elenco Revisori in anagrafe": the auditors of RevisoreAnagrafica by
// surname and name, for the auditor card's go-to command. It opens on the
// auditor whose IdRevisore the card put in g_RevisoreScelto and, on
// "Conferma", hands back the highlighted auditor's there.
class RevElenco : public kl::Form<RevElenco, ElencoPersone> {
    Q_OBJECT
public:
    RevElenco();

    void CercaRevisore() { cerca(); }
};
