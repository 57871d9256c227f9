#pragma once

#include "platform/ui/widgets/Form.h"
#include "selection/windows/OverallDataWindow.h"

#include <memory>

namespace Ui {
class Sez1_DatiComplessivi;
}

// The overall data of the agreement for M-layout dossiers: MATURATO
// (closing declaration), CONSUNTIVO and RICONOSCIUTO, one hour total per
// column. Opened modally by Sez1_SelCorso; closed by CmdEsci.
class Sez1_DatiComplessivi : public kl::Form<Sez1_DatiComplessivi, OverallDataWindow> {
    Q_OBJECT
public:
    Sez1_DatiComplessivi();
    ~Sez1_DatiComplessivi() override;

protected:
    bool finestraP() const override { return false; }
    QString nomeFinestra() const override { return QStringLiteral("Sez1_DatiComplessivi"); }
    void MostraColonnaRiconosciuto(bool mostra) override;

private:
    std::unique_ptr<Ui::Sez1_DatiComplessivi> ui;
};
