#pragma once

#include "r1print/current/Sez5CReports.h"

#include <QString>

#include <functional>

class SoloPuntatore;
struct R1PageState;

namespace kl {
class ReportControl;
}

// The mark and the non-definitive flag of each print kind of the current
// R/1 print windows, compared exactly: "Definitiva" ORIGINALE (definitive),
// "SEZIONI-COMPILATE", "BOZZA-SINGOLA", "ANTEPRIMA", "MODULO-VUOTO" as
// themselves and "Bozza" BOZZA. False, and nothing written, for a kind the
// windows do not know.
bool MarcaTipoStampaR1(const QString& tipo, QString& dicitura, bool& bozza);

// What one current R/1 form does at each step of the print run, on its own
// print state.
struct CorsaStampaR1 {
    R1PageState& stato;
    kl::ReportControl& report;
    SoloPuntatore& puntatore;
    // The window's "Tipo stampa : " line from the state's mark.
    std::function<void()> mostraTipoStampa;
    // The blank module of the form.
    std::function<void()> moduloVuoto;
    // The heading data and anything the form prepares before the model.
    std::function<void()> preparaModello;
    // The form's print driver.
    std::function<void()> modello;
    // What the form does differently in the 5-C set.
    OpzioniReportSez5C sez5C;
};

// The print run of a current R/1 print window after it has drawn itself:
// with g_StampaModuloVuoto the blank module alone ("BOZZA VUOTA"); else the
// heading data, then by g_TipoStampa the model ("Definitiva",
// "SEZIONI-COMPILATE", "BOZZA-SINGOLA"), nothing ("ANTEPRIMA") or the message
// "TipoStampa = " and the kind (nothing more for a kind without a mark).
// A non-definitive run ends with the summary report for the section
// "ContoEconomico"; a definitive one with the section 5-C reports, the
// offer of a "COPIA" and, on Yes, the model again from page 1 and the
// reports again. A 5-C set that lost a page stops the definitive as not
// made (StampaR1Interrotta: the printer error 482), with no copy offered.
// On an error the open print job is thrown away, the normal pointer comes
// back and the error reaches the caller.
void EseguiStampaR1(const CorsaStampaR1& corsa);
