#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class VisCorsi;
}

// The anomaly window of the print and transmission commands: the
// activities whose declared total of the working period is above their
// public maturato (menu/DeclaredAboveMaturato.h), built at load on the main
// menu's progress bar; the list can be printed ("Stampa Elenco"). The
// opener shows it modally and then reads g_ProseguiStampaAnomalie: True
// after "SI" (cmdSi), False after "NO" (cmdNo), the only two ways to close
// it (the window's own close is refused).
class VisCorsi : public kl::Form<VisCorsi> {
    Q_OBJECT
public:
    VisCorsi();
    ~VisCorsi() override;

protected:
    // Caption, warning and grid; the list building's errors reach the
    // opener (the window is then not loaded).
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

private:
    void rispondi(bool prosegui);

    std::unique_ptr<Ui::VisCorsi> ui;
    bool chiusura_ = false;
};
