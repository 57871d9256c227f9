#pragma once

#include "platform/ui/widgets/Window.h"

// What the two overall-data windows (Sez1_DatiComplessivi for the M layout,
// Sez1_DatiComplessivi_P for the P layout) share: the loading, which fills
// the header, the totals, the expense grid GrdSpese and the completeness
// notices once per opening, and the activation, which puts the normal
// pointer back. Read-only: nothing is written to the database.
class OverallDataWindow : public kl::Window {
    Q_OBJECT
protected:
    explicit OverallDataWindow(QWidget* parent = nullptr);

    // True in the P window.
    virtual bool finestraP() const = 0;
    // The window's name in its error messages.
    virtual QString nomeFinestra() const = 0;
    // Shows or hides the RICONOSCIUTO column of the header (its heading,
    // sub-headings and hour and trainee boxes; not the expected value).
    virtual void MostraColonnaRiconosciuto(bool mostra) = 0;

    void onLoad() override;
    void onActivate() override;
    // Call from the derived constructor once the controls exist.
    void collegaUscita();

private:
    void caricaTotali();
    void caricaGriglia();
};
