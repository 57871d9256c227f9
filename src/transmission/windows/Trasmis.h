#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class Trasmis;
}

// The declaration's transmission window for the working period (the
// closing declaration for period 99). Send (cmdSend): the print date
// confirmed (today's, when none is recorded for the period; otherwise the
// recorded one travels, g_DataDichiarazione empty), the connection prompt,
// then frmInet. Save a copy (cmdSalva, only for a period whose print is
// recorded): the declaration file written through IndMail under the
// receipts database's exclusive hold and moved into the program folder's
// Trasmissioni, never over a file of the same name. Both are refused in
// the "FUNZIONARIO" run mode.
class Trasmis : public kl::Form<Trasmis> {
    Q_OBJECT
public:
    Trasmis();
    ~Trasmis() override;

    // Trasmessi holds a period of the working dossier later than the
    // working one (calendar year, then period, compared as text): tells
    // "Risulta essere già stata effettuata la trasmissione per un periodo
    // successivo." and gives True. A failure of the question is told
    // ("Errore durante la verifica dei periodi trasmessi") and gives False.
    bool EsistePeriodoSuccessivoTX();

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void cmdSend_Click();
    void cmdSalva_Click();
    // The steps of the save command after the run-mode refusal.
    void salva();

    std::unique_ptr<Ui::Trasmis> ui;
};
