#pragma once

#include "platform/ui/widgets/Form.h"
#include "selection/windows/SelectorActivation.h"

#include <QList>

#include <memory>

class QComboBox;
class QLabel;

namespace Ui {
class Sez1_Committenti_Riconosciuto_SelCorso;
}

// The activity selector of the client companies at riconosciuto, opened by
// the auditor-phase menu: the working-context dossier's activities with the
// component and the riconosciuto client-company state of the chosen one;
// "Conferma" checks the activity (ControllaAttivitaCommittentiRicon) and
// opens the client-company window Sez1_Riconosciuto_P_Committenti on it
// modally. When that window closes asking to be reopened
// (g_RiapriConsuntivo), the selector confirms again by itself on the same
// line (g_RiaperturaAutomatica, g_SaltaCopiaOre). Help context 1235.
class Sez1_Committenti_Riconosciuto_SelCorso : public kl::Form<Sez1_Committenti_Riconosciuto_SelCorso> {
    Q_OBJECT
public:
    Sez1_Committenti_Riconosciuto_SelCorso();
    ~Sez1_Committenti_Riconosciuto_SelCorso() override;

    // Read and written by the client-company window.
    QComboBox* cmbCorsi() const;
    QLabel* lblRendicontato() const;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void passiAttivazione();
    void CaricaComboCorsi();
    void cmbCorsi_Click();
    void MostraDatiCorso();
    void leggiRigaScelta();
    void CmdConfer_Click();
    bool Tutti_Gestiti();

    std::unique_ptr<Ui::Sez1_Committenti_Riconosciuto_SelCorso> ui;
    QList<qint32> VettIdAttivita;
    SelectorActivation attivazione;
    static constexpr int ContestoAiuto = 1235;
};
