#include "transmission/MaturatiCertificationPrint.h"

#include "r1print/control/MaturatiPrint.h"

void StampaMaturatiCertificazione(kl::ReportControl& crStampa) {
    // The certification window has no wait panel for this print.
    SoloPuntatore puntatore;
    StampaMaturatiRideterminati(crStampa, puntatore, OpzioniMaturatiCertificazione());
}
