#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class MonitoraggioItinere;
}

// "Monitoraggio in itinere": the in-itinere inspection report of the
// working context's dossier (LeggiVerbaleItinere), shown read-only under the
// dossier's header. Its first activation fills the window; later ones read
// nothing again. A read error is told ("Errore in
// Form.MonitoraggioItinere::AggControl :" + number + " - " + description,
// title "ERRORE") and the window stays open with empty boxes. The help
// button shows its picture and does nothing; CmdAnnul unloads the window.
class MonitoraggioItinere : public kl::Form<MonitoraggioItinere> {
    Q_OBJECT
public:
    MonitoraggioItinere();
    ~MonitoraggioItinere() override;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void AggControl();

    std::unique_ptr<Ui::MonitoraggioItinere> ui;
    bool primaAttivazione_ = false;
};
