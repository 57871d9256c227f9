#pragma once

#include "platform/ui/widgets/Form.h"
#include "registers/windows/ElencoPersone.h"

// "Elenco Docenti": the teachers of the stored query QryDocAnag by surname
// (teachers of one surname in no set order), for the teacher card's go-to
// command.
class DocElenco : public kl::Form<DocElenco, ElencoPersone> {
    Q_OBJECT
public:
    DocElenco();

    void CercaDocente() { cerca(); }
};
