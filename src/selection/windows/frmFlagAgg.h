#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class frmFlagAgg;
}

// The download-kind dialog of the main menu's download command, which
// empties g_SceltaScarico, shows it modally and acts on what it leaves. OK
// stores the choice of the selected option (SceltaScarico: "TABELLE",
// "PRATICA", "DPS99", or "Annulla" after the closing-period refusal);
// "Annulla" stores the empty text; either unloads the dialog. Closing it
// otherwise leaves g_SceltaScarico as it was. "Scarica Pratica" is selected
// at every showing. Help context 18000.
class frmFlagAgg : public kl::Form<frmFlagAgg> {
    Q_OBJECT
public:
    frmFlagAgg();
    ~frmFlagAgg() override;

protected:
    void onLoad() override;

private:
    void cmdOK_Click();

    std::unique_ptr<Ui::frmFlagAgg> ui;
};
