#pragma once

#include "r1print/current/windows/R1PrintWindow.h"

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class StRendiconti_M_NEW;
}

// The print window of the current M-layout R/1 (FinestraStampaR1): its
// header data are CaricaDatiIntestazioneR1's, its pages the current M
// layout's driver, its blank module the current templates.
class StRendiconti_M_NEW : public kl::Form<StRendiconti_M_NEW, FinestraStampaR1> {
    Q_OBJECT
public:
    StRendiconti_M_NEW();
    ~StRendiconti_M_NEW() override;

protected:
    void caricaDatiIntestazione() override;
    void stampaModello() override;
    void stampaModuloVuoto() override;
    // No seat report for the flat-rate CIF year.
    OpzioniReportSez5C opzioniReportSez5C() const override { return {}; }

private:
    std::unique_ptr<Ui::StRendiconti_M_NEW> ui;
};
