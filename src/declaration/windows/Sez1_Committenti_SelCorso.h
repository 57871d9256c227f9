#pragma once

#include "platform/ui/widgets/Form.h"
#include "selection/windows/SelectorActivation.h"

#include <QList>

#include <memory>

class QComboBox;
class QLabel;

namespace Ui {
class Sez1_Committenti_SelCorso;
}

// The activity selector of the client companies at consuntivo: the
// working-context dossier's activities with the client-company state of
// the chosen one; "Conferma" checks the activity and opens the consuntivo
// client-company window on it modally. When that window closes asking to
// be reopened (g_RiapriConsuntivo, after a deletion), the selector
// confirms again by itself (g_RiaperturaAutomatica, g_SaltaCopiaOre).
// Help context 1234.
class Sez1_Committenti_SelCorso : public kl::Form<Sez1_Committenti_SelCorso> {
    Q_OBJECT
public:
    Sez1_Committenti_SelCorso();
    ~Sez1_Committenti_SelCorso() override;

    // Read and written by the consuntivo client-company window.
    QComboBox* cmbCorsi() const;
    QLabel* lblRendicontato() const;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void passiAttivazione();
    void CaricaElencoAttivita();
    void cmbCorsi_Click();
    void MostraAttivitaSelezionata();
    void opzioni_Click();
    void CmdConfer_Click();
    // The selector's own check: no activity of the dossier is still "N".
    bool Tutti_Gestiti();

    std::unique_ptr<Ui::Sez1_Committenti_SelCorso> ui;
    QList<qint32> IdAttivitaElenco;
    SelectorActivation attivazione;
};
