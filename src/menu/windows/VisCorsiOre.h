#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class VisCorsiOre;
}

// An informative anomaly window: the activities whose declared hours, over
// the counted periods, exceed their approved hours
// (ElencaOreSuperioriIstruttoria, menu/HoursAnomalies.h), built at load on
// the main menu's progress bar; "Stampa Elenco" prints the list, "OK"
// (cmdOK) closes the window. No command opens it yet.
class VisCorsiOre : public kl::Form<VisCorsiOre> {
    Q_OBJECT
public:
    VisCorsiOre();
    ~VisCorsiOre() override;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    std::unique_ptr<Ui::VisCorsiOre> ui;
};
