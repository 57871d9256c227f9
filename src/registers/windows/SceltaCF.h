#pragma once

#include "platform/ui/widgets/Form.h"
#include "registers/EsitoCodiceFiscale.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLineEdit;
namespace Ui {
class SceltaCF;
}

// "Scelta codice fiscale": asked by the save of a register card when its
// typed tax code neither equals the computed one nor is an omocodia variant.
// "Conferma" keeps the typed code (outcome "utente"); "Sostituisci" copies
// the card's computed code into its typed-code box (outcome "calcolato").
// Closed from its title bar it answers nothing and sets no outcome: the save
// that asked stops.
class SceltaCF : public kl::Form<SceltaCF> {
    Q_OBJECT
public:
    SceltaCF();
    ~SceltaCF() override;

    // Shows the dialog modally for the card whose boxes are given and
    // returns the answer.
    static RispostaSceltaCF Chiedi(QLineEdit* txtCodFiscale, const QLineEdit* txtCodFisCalc);

protected:
    void onLoad() override;

private:
    void cmdConferma_Click();
    void cmdSostituisci_Click();

    std::unique_ptr<Ui::SceltaCF> ui;
    QPointer<QLineEdit> txtCodFiscale_;
    QPointer<const QLineEdit> txtCodFisCalc_;
    static inline RispostaSceltaCF risposta_ = RispostaSceltaCF::Nessuna;
};

// The choice of a register card as its tax-code comparison asks it: the
// card's own step before the dialog (its tab control to the first tab),
// the hourglass, then SceltaCF on the card's boxes.
class SceltaCFDellaScheda : public SceltaCodiceFiscale {
public:
    SceltaCFDellaScheda(QLineEdit* txtCodFiscale, const QLineEdit* txtCodFisCalc,
                        std::function<void()> primaDellaScelta = {});
    RispostaSceltaCF chiedi() override;

private:
    QLineEdit* txtCodFiscale_;
    const QLineEdit* txtCodFisCalc_;
    std::function<void()> primaDellaScelta_;
};
