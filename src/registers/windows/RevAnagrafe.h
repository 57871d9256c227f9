#pragma once

#include "platform/ui/widgets/Form.h"
#include "registers/SchedaRevisore.h"
#include "registers/windows/SchedaRegistro.h"

#include <memory>

namespace Ui {
class RevAnagrafe;
}

// "Anagrafica Revisori": the auditor register's card, one auditor at a time
// on two tab pages, in surname and name order (namesakes by identifier),
// keyed by the five-digit IdRevisore. An auditor named by a final report
// that has been transmitted is shown locked and is never written; one named
// by any final report is never deleted. The register is one list for the
// whole database, whatever the working context.
class RevAnagrafe : public kl::Form<RevAnagrafe, SchedaRegistro> {
    Q_OBJECT
public:
    RevAnagrafe();
    ~RevAnagrafe() override;

    // The card's boxes as the checks and the store read them.
    DatiSchedaRevisore Dati() const;

protected:
    void CaricaDati() override;
    void PulisciScheda(bool nuovo) override;
    void AbilitaDatiAnagrafici(bool abilita) override;
    int CampoDiverso() override;
    bool VerificaDati() override;
    bool SalvaDati() override;
    QString CodFiscaleScheda() const override;
    void FuocoInserimento() override;

private:
    void mostraErrore(const ErroreSchedaRevisore& errore);
    void cmdComuRes_Click();

    std::unique_ptr<Ui::RevAnagrafe> ui;
};
