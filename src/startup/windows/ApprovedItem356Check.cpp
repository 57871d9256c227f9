#include "startup/windows/ApprovedItem356Check.h"

#include "services/windows/ElencoAnomalie.h"
#include "schema/driver/UpgradeDriver.h"
#include "startchecks/ApprovedItem356Anomalies.h"

void VerificaSpesa_35_6() {
    RegistraAnomalieSpesa_35_6();
    if (EsistonoAnomalieSpesa_35_6DaAvvisare()) ElencoAnomalie::instance().showModal();
}

void InstallaVerificaSpesa_35_6() { ImpostaVerificaSpesa_35_6(&VerificaSpesa_35_6); }
