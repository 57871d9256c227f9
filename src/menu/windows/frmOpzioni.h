#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class frmOpzioni;
}

// The options window: the sender's e-mail address of the assistance
// request and the three display options of the main menu, kept in the
// settings store (menu/OpzioniUtente.h). Shown modally by the main menu.
// Help context 1200.
class frmOpzioni : public kl::Form<frmOpzioni> {
    Q_OBJECT
public:
    frmOpzioni();
    ~frmOpzioni() override;

    // True when a field was changed since the load or the last save.
    bool Modificato() const { return modificato_; }

protected:
    // Fills the fields from the store (each fill counts as a change, as
    // typing would), then clears Modificato.
    void onLoad() override;

private:
    // Checks the address (ControllaEmailCampo); when valid, stores the four
    // settings, gives the menu the new display options and unloads the
    // window. An invalid address saves nothing and keeps the window open.
    void SalvaOpzioni();
    // With changes, asks whether to save them: Yes saves (SalvaOpzioni), No
    // unloads without saving. Without changes, unloads.
    void annulla();

    std::unique_ptr<Ui::frmOpzioni> ui;
    bool modificato_ = false;
};
