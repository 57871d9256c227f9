#include "r1print/control/PrintWait.h"

#include "services/ServiceProtocol.h"

void SoloPuntatore::Clessidra(bool attesa) {
    if (attesa)
        PuntatoreAttesa();
    else
        PuntatoreNormale();
}
