#pragma once

#include "r1print/current/windows/R1PrintWindow.h"
#include "r1print/oldp/StatoRendicontiP.h"

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class StRendiconti_P;
}

// The print window of the older P-layout R/1 ("Stampa Mod. R/1
// Trasmissione Rendiconto", FinestraStampaR1): its header data are
// CaricaDatiStampa's, followed by the trainee values of the plans from
// their macro-courses (a dossier with macro-courses); its pages this form's
// driver on StatoRendicontiP; its blank module the P templates
// ("ModelloR1-noChiusura[_C].doc") with the form's blocking pause; its
// "mnopq" summary the B one.
class StRendiconti_P : public kl::Form<StRendiconti_P, FinestraStampaR1> {
    Q_OBJECT
public:
    StRendiconti_P();
    ~StRendiconti_P() override;

    const StatoRendicontiP& statoRendicontiP() const {
        return static_cast<const StatoRendicontiP&>(FinestraStampaR1::statoStampa());
    }

protected:
    void caricaDatiIntestazione() override;
    void stampaModello() override;
    void stampaModuloVuoto() override;
    // A failed summary says so; a database error while the quote-share
    // reports are listed is told, naming the list, and the set stops.
    OpzioniReportSez5C opzioniReportSez5C() const override {
        return {.riepilogoMnopq = RiepilogoMnopq::TotaliB,
                .cifForfait = AnnualitaCifForfait::Stampata,
                .riepilogoFallitoSegnalato = true,
                .erroreElencoQuoteSegnalato = true};
    }

private:
    StatoRendicontiP& statoP() { return static_cast<StatoRendicontiP&>(stato()); }

    std::unique_ptr<Ui::StRendiconti_P> ui;
};
