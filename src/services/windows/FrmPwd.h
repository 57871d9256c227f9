#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class FrmPwd;
}

// The service login: asks for the service password and the e-mail address
// of the services and, when no operator is known yet (g_GrupOpe empty), for
// the operator's group and code. Shown modally by the windows that download
// from the central services, after they set g_FormChiamante to
// "FrmListPrat_PrimaVolta" (help 3300), "FrmListPrat_Aggiornamento"
// (20300), "FrmRendiconti_PrimaVolta" (21500) or
// "FrmRendiconti_Aggiornamento" (21400); any other tag is an anomaly that
// ends the program. The caller goes on only when g_Email is not empty once
// the window has closed.
//
// Confirm (cmdConferma, or Enter in the password box): with no operator
// known, g_GrupOpe takes the group and g_Operatore the code (0 for an empty
// box; a code that is not a whole number is refused with a message and the
// focus goes back to its box); g_PasswordServizi takes the password in
// upper case; the e-mail box's text is stored ("FP", "Viduv Koral55",
// "E-Mail") and put in g_Email; the window closes. Give up (CmdEsci):
// g_PasswordServizi and g_Email emptied, no message. Escape in a text box:
// the same, after "E' impossibile continuare." (title "FRMPWD"). Enter in
// any other box puts the focus in the password box, and with the password
// still empty says so, unless leaving the e-mail box refused its address:
// then only the address's message is shown. The password is kept in memory
// only.
class FrmPwd : public kl::Form<FrmPwd> {
    Q_OBJECT
public:
    FrmPwd();
    ~FrmPwd() override;

protected:
    void onLoad() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void cmdConferma_Click();
    void invioFuoriPassword();
    void rinuncia();

    std::unique_ptr<Ui::FrmPwd> ui;
    bool indirizzoRifiutato_ = false;  // the address check refused it on leaving the box
};
