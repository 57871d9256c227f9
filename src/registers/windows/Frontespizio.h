#pragma once

#include "platform/ui/widgets/Form.h"
#include "registers/DatiFrontespizio.h"

#include <memory>

namespace Ui {
class Frontespizio;
}
namespace kl {
class Recordset;
}

// "Frontespizio": the registered seat and the seat where the receipts are
// kept of the working context's final report, on two tabs, shown modally
// by the final-report window. A seat never saved is proposed (the
// operator's data, the closing declaration's receipts office for the "M"
// layout); nothing is stored until "Conferma" passes the checks. The page
// is read-only, decided once at loading, when the final report was
// transmitted, when the auditor was requested and the page is complete, or
// when the consuntivo was printed in definitive form.
class Frontespizio : public kl::Form<Frontespizio> {
    Q_OBJECT
public:
    Frontespizio();
    ~Frontespizio() override;

    // The page as its boxes hold it.
    DatiFrontespizio Dati() const;
    BloccoFrontespizio Blocco() const { return blocco_; }

protected:
    void onLoad() override;
    void onUnload(bool& cancel) override;

private:
    void CaricaDati();
    void mostraSede(int indice, const SedeFrontespizio& sede);
    void mostraComune(int indice);
    void ChkCoincidono_Click();
    void cmdComune_Click();
    bool ControllaDatiFrontespizio();
    void CmdConfer_Click();

    std::unique_ptr<Ui::Frontespizio> ui;
    std::unique_ptr<kl::Recordset> riga_;
    BloccoFrontespizio blocco_ = BloccoFrontespizio::Nessuno;
};
