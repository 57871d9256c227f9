#pragma once

#include "r1print/current/windows/R1PrintWindow.h"
#include "r1print/p/PFormState.h"

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class StRendiconti_P_NEW;
}

// The print window of the current P-layout R/1 (FinestraStampaR1): its
// header data are CaricaDatiIntestazioneR1's with the P form's options,
// followed by the trainee values of the plans from their macro-courses (a
// dossier with macro-courses); its pages the P driver's, its blank module
// the P templates, its "mnopq" summary the B one.
class StRendiconti_P_NEW : public kl::Form<StRendiconti_P_NEW, FinestraStampaR1> {
    Q_OBJECT
public:
    StRendiconti_P_NEW();
    ~StRendiconti_P_NEW() override;

    // The print state the page routines share.
    const StatoStampaR1P& statoStampa() const {
        return static_cast<const StatoStampaR1P&>(FinestraStampaR1::statoStampa());
    }

protected:
    void caricaDatiIntestazione() override;
    void stampaModello() override;
    void stampaModuloVuoto() override;
    OpzioniReportSez5C opzioniReportSez5C() const override {
        return {.riepilogoMnopq = RiepilogoMnopq::TotaliB, .cifForfait = AnnualitaCifForfait::Stampata};
    }

private:
    StatoStampaR1P& statoP() { return static_cast<StatoStampaR1P&>(stato()); }

    std::unique_ptr<Ui::StRendiconti_P_NEW> ui;
};
