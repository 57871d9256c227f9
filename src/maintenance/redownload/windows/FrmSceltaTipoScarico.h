#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class FrmSceltaTipoScarico;
}

// "Selezione del Tipo di Scarico", shown modally by the final-report
// window's update command, whose only output is g_SceltaScarico:
// "AggiornamentoStandard" (CmdAggiorna), "ScaricoDati40" (CmdScarica40, the
// re-download of the consuntivo transmitted from a dismissed workstation)
// or "" (CancelButton); each unloads the window. Closing it otherwise leaves
// g_SceltaScarico as the command set it ("").
class FrmSceltaTipoScarico : public kl::Form<FrmSceltaTipoScarico> {
    Q_OBJECT
public:
    FrmSceltaTipoScarico();
    ~FrmSceltaTipoScarico() override;

protected:
    void onLoad() override;

private:
    void scegli(const QString& scelta);

    std::unique_ptr<Ui::FrmSceltaTipoScarico> ui;
};
