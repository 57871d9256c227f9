#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class RevSele;
}
namespace kl {
class RecordsetModel;
}

// "Selezione Revisore": the auditor named by the working context's final
// report, with the working context, shown modally by the auditor-phase
// menu. "Seleziona" opens the grid of the whole register (the choosing
// layout), "Conferma" names the highlighted auditor in the dossier's
// Rendiconti row (IdRevisore, the only column written) and "Annulla" goes
// back to the display writing nothing. A transmitted final report can only
// be looked at; an empty register closes the window after its message.
class RevSele : public kl::Form<RevSele> {
    Q_OBJECT
public:
    RevSele();
    ~RevSele() override;

    bool InScelta() const { return inScelta_; }

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void MostraDatiRevisore();
    void impaginazione(bool scelta);
    void cmdSele2_Click();
    void cmdEsci2_Click();
    void impostaGriglia();

    std::unique_ptr<Ui::RevSele> ui;
    std::unique_ptr<kl::RecordsetModel> elenco_;
    bool inScelta_ = false;
    bool assegnato_ = false;
};
