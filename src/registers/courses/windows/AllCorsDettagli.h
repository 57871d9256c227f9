#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class AllCorsDettagli;
}

// "Dettagli dell'allievo ": the details of one enrolment (withdrawn,
// admitted and final outcome, auditor, residence, presence hours, hourly
// cost and, where the activity manages client companies, the company),
// taken from the current enrolment of AllCorsi and, on "Conferma", once
// every check has passed, written back into it for AllCorsi to store.
// Closed any other way it writes nothing.
class AllCorsDettagli : public kl::Form<AllCorsDettagli> {
    Q_OBJECT
public:
    AllCorsDettagli();
    ~AllCorsDettagli() override;

protected:
    void onLoad() override;

private:
    void OptRitSi_Click();
    void OptRitNo_Click();
    void OptAmmSi_Click();
    void OptAmmNo_Click();
    void CaricaEsitiFinali();
    void MostraOreCorso();
    void CmdAzienda_Click();
    void cmdConferma_Click();
    bool controllo(bool condizione, const QString& messaggio, QWidget* campo);

    std::unique_ptr<Ui::AllCorsDettagli> ui;
    bool euro_ = true;
};
