#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace kl {
class RecordsetModel;
}
class GridCaptions;

namespace Ui {
class AziendeElenco;
}

// The company picker: the client companies of g_IdAttivita at stage
// g_AzStatoAvanzamento (18, 40 or 60) in key order, opened on the company
// of g_AzIpAddress, g_AzCodice, g_AzCompSubCodice (or on the first).
// "Conferma" writes the chosen key into those globals; "Annulla" and the
// title bar leave them as they were. It writes nothing to the database.
class AziendeElenco : public kl::Form<AziendeElenco> {
    Q_OBJECT
public:
    AziendeElenco();
    ~AziendeElenco() override;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void cmdSele2_Click();

    std::unique_ptr<Ui::AziendeElenco> ui;
    std::unique_ptr<kl::RecordsetModel> DataAziende;
    GridCaptions* intestazioni_ = nullptr;
};
