#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class ElencoAnomalie;
}

// The list of the dossiers whose approved item 35.6 is anomalous: the rows
// of AAAnomaliaSpesa_35_6 still to be shown (Avvisa "S"), read once at load.
// Shown modally by the start-up's check of item 35.6. Its two commands stop
// the reminder, after a confirmation, for the dossiers whose final report was
// transmitted (R1TX "S") or for every row, over the whole table, and close
// the window; "Esci" closes it changing nothing.
class ElencoAnomalie : public kl::Form<ElencoAnomalie> {
    Q_OBJECT
public:
    ElencoAnomalie();
    ~ElencoAnomalie() override;

protected:
    // Fills listPratAnom: "CodDiret / AnnGest      -      NumPratica      -
    // R1TX" per row, by CodDiret then AnnGest. Database errors reach the
    // caller (the window is then not loaded).
    void onLoad() override;

private:
    void cmdNonVisualizzare_Click();
    void cmdNonVisualizzarePiu_Click();

    std::unique_ptr<Ui::ElencoAnomalie> ui;
};
