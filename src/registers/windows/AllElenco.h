#pragma once

#include "platform/ui/widgets/Form.h"
#include "registers/windows/ElencoPersone.h"

// "Elenco Allievi": the trainees of AllieviAnagrafica by surname and name,
// for the trainee card's go-to command.
class AllElenco : public kl::Form<AllElenco, ElencoPersone> {
    Q_OBJECT
public:
    AllElenco();

    void CercaAllievo() { cerca(); }
};
