#pragma once

#include "rendiconto/recognition/ReportPdfPrint.h"
#include "rendiconto/recognition/ReportPrintRecords.h"

namespace kl {
class ReportControl;
}

// The print of the release-of-balance report from the auditor-phase menu,
// in its two modes: "P", the central services' PDF (StampaVerbaleSvincolo-
// SaldoPDF), then, once it was printed and unless the dossier's row was
// stored before, the print date read back and the row stored (a report
// not printed, as a file that could not be written, leaves no row that
// would offer a copy of it); "C", the print recorded centrally
// first, then the row stored and printed through its report
// (StampaVerbaleReport).

// What the auditor-phase window lends to the command.
class FinestraStampaVerbale : public FinestraVerbalePdf {
public:
    // The nine report check data, kept by the window.
    virtual DatiControlloVerbale& datiControllo() = 0;
    // The window's report control (CrtRptStampe).
    virtual kl::ReportControl& controlloReport() = 0;
};

// The click of cmdStampaVerbale: the confirmation, the trainee warning of a
// directive with reportable trainees, the question on an earlier print
// from this installation, the check of the central archive (CTRLDATIVERBALE;
// "Anomalia durante la verifica dei dati." when it fails), the warning on a
// print recorded centrally only, then the mode typed ("P" or "C", any
// case; anything else ends silently).
void ComandoStampaVerbale(FinestraStampaVerbale& finestra);

// The "C" mode: a copy of the stored row when the user wants one (no
// server call); otherwise the instalments downloaded, the print recorded
// centrally (SCRIVIDATAVERBALE), its date read back, the row stored and
// printed. The question on the copy comes before the print dialog; the
// rest runs as one print (EseguiStampa). True when a report was printed.
// The window's commands are given back on every way out.
bool StampaVerbaleReport(FinestraStampaVerbale& finestra);
