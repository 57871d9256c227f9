#pragma once

#include "r1print/rev2/p/StatoStampaIIP.h"
#include "r1print/rev2/windows/FinestraModelloR1II.h"

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class StRendicontiII_P;
}

// The print window of the second-revision P-layout R/1
// (FinestraModelloR1II): its print data CaricaDatiStampa's, its run the P
// form's StampaModelloR1, its statements the P form's.
class StRendicontiII_P : public kl::Form<StRendicontiII_P, FinestraModelloR1II> {
    Q_OBJECT
public:
    StRendicontiII_P();
    ~StRendicontiII_P() override;

    // The print state the page routines share.
    StatoStampaIIP& statoStampa() { return stato; }

protected:
    void caricaDatiStampa() override;
    void stampaModello(std::optional<qint32> attivita) override;
    void stampaQuoteParte(kl::ReportControl& report, AttesaStampa& attesa) override;

private:
    std::unique_ptr<Ui::StRendicontiII_P> ui;
    StatoStampaIIP stato;
};
