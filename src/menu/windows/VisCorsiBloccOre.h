#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class VisCorsiBloccOre;
}

// An informative anomaly window: the activities with at least one spending
// item whose declared hours exceed the hours approved for it
// (ElencaCentriCostoSuperioriIstruttoria, menu/HoursAnomalies.h), built at
// load on the main menu's progress bar; "Stampa Elenco" prints the list,
// "OK" (cmdOK) closes the window. No command opens it yet.
class VisCorsiBloccOre : public kl::Form<VisCorsiBloccOre> {
    Q_OBJECT
public:
    VisCorsiBloccOre();
    ~VisCorsiBloccOre() override;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    std::unique_ptr<Ui::VisCorsiBloccOre> ui;
};
