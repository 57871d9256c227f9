#include "startup/windows/ApprovedItem356Check.h"

#include "services/windows/ElencoAnomalie.h"
#include "startup/ApprovedItem356Anomalies.h"

void VerificaSpesa_35_6() {
    RegistraAnomalieSpesa_35_6();
    if (EsistonoAnomalieSpesa_35_6DaAvvisare()) ElencoAnomalie::instance().showModal();
}
