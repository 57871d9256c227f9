#pragma once

#include "platform/ui/widgets/FrameWindow.h"
#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class MDI_Main;
}

// The program's frame window: the main window, with no controls of its
// own but its background picture; the main menu and the windows it opens live inside it. It lives
// until the program ends; closing it unloads its windows first.
class MDI_Main : public kl::Form<MDI_Main, kl::FrameWindow> {
    Q_OBJECT
public:
    MDI_Main();
    ~MDI_Main() override;

protected:
    // Loads the main menu and shows it inside the frame (again at every
    // activation: a Main already loaded is only shown).
    void onActivate() override;

private:
    std::unique_ptr<Ui::MDI_Main> ui;
};
