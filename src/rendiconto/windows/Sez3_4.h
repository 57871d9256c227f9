#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class Sez3_4;
}
class SezioneVersamento;

// "Sez.3 Estremi per il versamento - Sez.4 Autocertificazione di
// Responsabilità": the bank account and the advances received of the working
// context's dossier (its Rendiconti row), beside the dossier's total
// demonstrable expenses (CalcolaTotale), shown modally by the final-report
// window. An account never saved shows the operator's default one. The box
// of the working currency (g_Valuta) drives the other at 1936.27 lire to the
// euro; a transmitted final report or a printed consuntivo leaves both
// frames and cmdConf disabled. cmdConf writes what the boxes show (an empty
// lire box, or in euro mode a euro box that holds no number, stores Null
// advances) and closes; CmdAnn and the close box write nothing.
class Sez3_4 : public kl::Form<Sez3_4> {
    Q_OBJECT
public:
    Sez3_4();
    ~Sez3_4() override;

protected:
    void onLoad() override;

private:
    void CaricaDati();
    void TxtAnticipi_Change();
    void TxtAnticipiE_Change();
    void cmdConf_Click();

    std::unique_ptr<Ui::Sez3_4> ui;
    std::unique_ptr<SezioneVersamento> sezione_;
    // Set while one advance box writes the other, so that the other's change
    // does not write back (each conversion would round the amount again).
    bool allineamento_ = false;
};
