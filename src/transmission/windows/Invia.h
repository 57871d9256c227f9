#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class Invia;
}

// The confirmation before the final report's transmission ("Invio Modello
// R/1"), shown modally by the R/1 print control once its final checks have
// passed (after it has set g_InvioDaStTrasm): it lists what will be done;
// "Conferma" shows the transmission window RendTrasmis and closes when
// that closes.
class Invia : public kl::Form<Invia> {
    Q_OBJECT
public:
    Invia();
    ~Invia() override;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    std::unique_ptr<Ui::Invia> ui;
};

// The frame " Criteri Selezionati " of the final report's transmission
// windows, from the working context.
namespace kl {
class Window;
}
void MostraCriteriInvioR1(const kl::Window& finestra);
