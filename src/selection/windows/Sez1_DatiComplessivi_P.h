#pragma once

#include "platform/ui/widgets/Form.h"
#include "selection/windows/OverallDataWindow.h"

#include <memory>

namespace Ui {
class Sez1_DatiComplessivi_P;
}

// The overall data of the agreement for P-layout dossiers: PREVENTIVO
// (plan), CONSUNTIVO and RICONOSCIUTO, hours split into theory, practice and
// stage. Opened modally by Sez1_SelCorso; closed by CmdEsci.
class Sez1_DatiComplessivi_P : public kl::Form<Sez1_DatiComplessivi_P, OverallDataWindow> {
    Q_OBJECT
public:
    Sez1_DatiComplessivi_P();
    ~Sez1_DatiComplessivi_P() override;

protected:
    bool finestraP() const override { return true; }
    QString nomeFinestra() const override { return QStringLiteral("Sez1_DatiComplessivi_P"); }
    void MostraColonnaRiconosciuto(bool mostra) override;

private:
    std::unique_ptr<Ui::Sez1_DatiComplessivi_P> ui;
};
