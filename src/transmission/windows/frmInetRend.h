#pragma once

#include "platform/ui/widgets/Form.h"
#include "transmission/windows/SendWindow.h"

#include <memory>

namespace Ui {
class frmInetRend;
}

// The final report's send window ("Invio dati di Rendiconto"), shown
// modally by its openers after they have set g_TipoInvioRend (and
// g_DataDichiarazione, the R/1 print date). Its send button checks the
// address of txFrom (ControllaEmailCampo), stores it and runs the send
// sequence (InviaRendiconto) through the window's own transfer object and
// state. Cmd_Send is disabled from then on: when the sequence stops with
// the window open, the user leaves with Cmd_Esci and tries again from the
// opener. While the sequence runs the window cannot be closed (title bar,
// Cmd_Esci): its transfer object is in use. Cmd_Esci clears
// g_ConsentiInvioDati and g_ConsentiStampaDefinitiva. The openers read
// g_RendicontoTrasmesso, g_ConsuntivoTrasmesso and the permission flags
// when it has closed.
class frmInetRend : public kl::Form<frmInetRend, FinestraInvioDati> {
    Q_OBJECT
public:
    frmInetRend();
    ~frmInetRend() override;

    void scaricaAlTermine() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void esci() override;

private:
    void Cmd_Send_Click();

    std::unique_ptr<Ui::frmInetRend> ui;
};
