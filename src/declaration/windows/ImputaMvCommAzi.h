#pragma once

#include "declaration/windows/ImputaMvComm.h"
#include "platform/ui/widgets/Form.h"

// The amount of a macro-item of one client company, for the tags
// "SEZ1_CONSUNTIVO_SPESE_P_Aziende" (ConsuntiviAzienda_Provvi) and
// "SEZ1_RICONOSCIUTO_SPESE_P_Aziende" (RiconosciutiAzienda_Provvi).
class ImputaMvCommAzi : public kl::Form<ImputaMvCommAzi, ImputaMvComm> {
    Q_OBJECT
public:
    ImputaMvCommAzi();

protected:
    bool perAzienda() const override { return true; }
};
