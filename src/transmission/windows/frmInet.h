#pragma once

#include "platform/ui/widgets/Form.h"
#include "transmission/windows/SendWindow.h"

#include <memory>

namespace Ui {
class frmInet;
}

// The declaration's send window ("Invio dati di costo"), shown modally by
// the transmission window and by the certification print, which leave in
// g_DataDichiarazione the date the declaration carries. Its send button
// checks the address of txFrom (ControllaEmailCampo), stores it and runs
// the send sequence (InviaDichiarazione) through the window's own transfer
// object and state (TestoRisposta, CodiceErroreTrasferimento,
// TrasferimentoCompletato, FineRisposta, filled by the protocol's state
// handler). Cmd_Send is disabled while the sequence runs, and the window
// cannot be closed (title bar, Cmd_Esci) meanwhile; once the upload step has
// run, the window unloads.
class frmInet : public kl::Form<frmInet, FinestraInvioDati> {
    Q_OBJECT
public:
    frmInet();
    ~frmInet() override;

    void scaricaAlTermine() override;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void Cmd_Send_Click();

    std::unique_ptr<Ui::frmInet> ui;
    bool daScaricare_ = false;
};
