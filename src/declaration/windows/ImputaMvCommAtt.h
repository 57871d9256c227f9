#pragma once

#include "declaration/windows/ImputaMvComm.h"
#include "platform/ui/widgets/Form.h"

// The amount of an activity-level macro-item, for the tags
// "SEZ1_CONSUNTIVO_SPESE_P_Committenti" (ConsuntiviAttivita_Provvi) and
// "SEZ1_RICONOSCIUTO_SPESE_P_Committenti" (RiconosciutiAttivita_Provvi).
class ImputaMvCommAtt : public kl::Form<ImputaMvCommAtt, ImputaMvComm> {
    Q_OBJECT
public:
    ImputaMvCommAtt();

protected:
    bool perAzienda() const override { return false; }
};
