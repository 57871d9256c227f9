#pragma once

#include "platform/ui/widgets/Form.h"
#include "registers/SchedaAllievo.h"
#include "registers/windows/SchedaPersona.h"

#include <memory>

namespace Ui {
class AllAnagrafe;
}

// "Anagrafica Allievi": the trainee register's card, one trainee at a time
// on two tab pages, keyed by the tax code. A trainee enrolled on a course
// keeps its personal data locked: only the residence and the consent stay
// open, and no edit of such a trainee is ever stored.
class AllAnagrafe : public kl::Form<AllAnagrafe, SchedaPersona> {
    Q_OBJECT
public:
    AllAnagrafe();
    ~AllAnagrafe() override;

    // The card's boxes as the checks and the store read them.
    DatiSchedaAllievo Dati() const;

protected:
    void PrimaAttivazione() override;
    void CaricaDati() override;
    void PulisciScheda(bool nuovo) override;
    void AbilitaDatiAnagrafici(bool abilita) override;
    int CampoDiverso() override;
    bool VerificaDati() override;
    bool SalvaDati() override;

private:
    void CaricaNazionalita();
    void CaricaCittadinanze();

    std::unique_ptr<Ui::AllAnagrafe> ui;
};
