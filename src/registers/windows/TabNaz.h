#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class TabNaz;
}
class PickerList;

// "Elenco Nazioni": picks a foreign state from StatiEsteri, listed by name,
// as TabComu picks a municipality: its search box txtRicNaz ("  Nessuna
// nazione trovata " when nothing matches), "Conferma" filling CodStato and
// DenomStato (unchanged) of g_StatoEsteroScelto ("Selezionare una nazione
// oppure uscire" without a current row), "Annulla" choosing nothing.
class TabNaz : public kl::Form<TabNaz> {
    Q_OBJECT
public:
    TabNaz();
    ~TabNaz() override;

    void CercaNazione();

protected:
    void onLoad() override;

private:
    void cmdSele2_Click();

    std::unique_ptr<Ui::TabNaz> ui;
    std::unique_ptr<PickerList> elenco_;
};
