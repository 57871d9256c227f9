#pragma once

#include "platform/ui/widgets/Form.h"
#include "registers/SchedaDocente.h"
#include "registers/windows/SchedaPersona.h"

#include <memory>

namespace Ui {
class DocAnagrafe;
}

// "Anagrafica Docenti": the teacher register's card, one teacher at a time
// on two tab pages, keyed by the tax code, with the teacher's qualification
// and professional experience. A teacher assigned to a course keeps its
// personal data locked: only the residence and the specific data stay
// open, and its edits are stored only after the user agrees that they
// reach every course of the teacher.
class DocAnagrafe : public kl::Form<DocAnagrafe, SchedaPersona> {
    Q_OBJECT
public:
    DocAnagrafe();
    ~DocAnagrafe() override;

    // The card's boxes as the checks and the store read them.
    DatiSchedaDocente Dati() const;

protected:
    void CaricaDati() override;
    void PulisciScheda(bool nuovo) override;
    void AbilitaDatiAnagrafici(bool abilita) override;
    int CampoDiverso() override;
    bool VerificaDati() override;
    bool SalvaDati() override;

private:
    std::unique_ptr<Ui::DocAnagrafe> ui;
};
