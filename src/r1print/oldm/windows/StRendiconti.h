#pragma once

#include "r1print/current/windows/R1PrintWindow.h"

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class StRendiconti;
}

struct StatoRendiconti;

// The print window of the older M-layout R/1 ("Stampa Mod. R/1
// Trasmissione Rendiconto", FinestraStampaR1): its header data are
// CaricaDatiRendiconto's, its pages this form's driver (StampaModelloR1 on
// StatoRendiconti), its blank module the M templates printed with the
// form's blocking pause.
class StRendiconti : public kl::Form<StRendiconti, FinestraStampaR1> {
    Q_OBJECT
public:
    StRendiconti();
    ~StRendiconti() override;

    const StatoRendiconti& statoRendiconti() const;

protected:
    void caricaDatiIntestazione() override;
    void stampaModello() override;
    void stampaModuloVuoto() override;

private:
    StatoRendiconti& rendiconti();

    std::unique_ptr<Ui::StRendiconti> ui;
};
