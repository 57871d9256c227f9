#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class TabComu;
}
class PickerList;

// "Tabella Comuni": picks an Italian municipality from Comuni, listed by
// name. The caller sets the hourglass, empties the fields of g_ComuneScelto
// it reads and shows the picker modally; the picker puts the normal
// pointer back when it loads. "Cerca" (or Enter in txtRicComu, whose keys
// go through FiltraCarattereDescrittivo) makes current the first name that
// begins with the typed text ("Nessun comune trovato " when none);
// "Conferma" fills CodComune, the trimmed Denominazione, Prov and Cap of
// g_ComuneScelto and closes ("Selezionare un comune oppure Uscire" without
// a current row); "Annulla" closes leaving g_ComuneScelto as it was.
class TabComu : public kl::Form<TabComu> {
    Q_OBJECT
public:
    TabComu();
    ~TabComu() override;

    void CercaComune();

protected:
    void onLoad() override;

private:
    void cmdSele2_Click();

    std::unique_ptr<Ui::TabComu> ui;
    std::unique_ptr<PickerList> elenco_;
};
