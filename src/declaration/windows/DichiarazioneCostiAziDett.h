#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class DichiarazioneCostiAziDett;
}
class DeclarationGrid;

// "Dettaglio delle Aziende Committenti": read-only, the client companies of
// the declaration's work copy with their trainees and the public and
// private shares the declaration computed. On opening it tells when a
// later period of the dossier was transmitted (whatever its opener).
// "Ritorna" closes it.
class DichiarazioneCostiAziDett : public kl::Form<DichiarazioneCostiAziDett> {
    Q_OBJECT
public:
    DichiarazioneCostiAziDett();
    ~DichiarazioneCostiAziDett() override;

protected:
    void onLoad() override;

private:
    std::unique_ptr<Ui::DichiarazioneCostiAziDett> ui;
    std::unique_ptr<DeclarationGrid> aziende_;
};
