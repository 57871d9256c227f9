#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class ImputaAziendeDichiarazioni;
}

// "Allievi dell' Azienda Committente": the trainees of the company of the
// current row of DichiarazioneCostiAziAll, in the work copy of the mode's
// period (g_Provenienza). "Conferma" (or Enter) stores the number, rounded
// to a whole one (a half to the even neighbour), never above the company's
// approved number ("Il numero di allievi previsto ad istruttoria per
// l'azienda selezionata è " ...), or no number when the box is empty; a
// text that is not a whole number within 16 bits once rounded is refused
// with the box's own "Carattere non numerico" and nothing is written.
// "Annulla" asks before closing without storing.
class ImputaAziendeDichiarazioni : public kl::Form<ImputaAziendeDichiarazioni> {
    Q_OBJECT
public:
    ImputaAziendeDichiarazioni();
    ~ImputaAziendeDichiarazioni() override;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void CmdConfer_Click();
    void CmdAnnul_Click();

    std::unique_ptr<Ui::ImputaAziendeDichiarazioni> ui;
};
