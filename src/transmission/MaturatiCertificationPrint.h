#pragma once

namespace kl {
class ReportControl;
}

// The certification window's print of the public maturati recalculated on
// the closing declaration (r1print/control/MaturatiPrint.h with the
// certification's options): the hourglass while the tables are filled.
void StampaMaturatiCertificazione(kl::ReportControl& crStampa);
