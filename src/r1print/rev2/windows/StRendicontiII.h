#pragma once

#include "r1print/rev2/StatoRendicontiII.h"
#include "r1print/rev2/windows/FinestraModelloR1II.h"

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class StRendicontiII;
}

// The print window of the second-revision M-layout R/1
// (FinestraModelloR1II): its print data CaricaDatiIntestazione's, its run
// the M form's StampaModelloR1, its statements the M form's.
class StRendicontiII : public kl::Form<StRendicontiII, FinestraModelloR1II> {
    Q_OBJECT
public:
    StRendicontiII();
    ~StRendicontiII() override;

    // The print state the page routines share.
    StatoRendicontiII& statoStampa() { return stato; }

protected:
    void caricaDatiStampa() override;
    void stampaModello(std::optional<qint32> attivita) override;
    void stampaQuoteParte(kl::ReportControl& report, AttesaStampa& attesa) override;

private:
    std::unique_ptr<Ui::StRendicontiII> ui;
    StatoRendicontiII stato;
};
