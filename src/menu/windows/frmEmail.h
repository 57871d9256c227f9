#pragma once

#include "platform/ui/widgets/Form.h"
#include "services/ServiceProtocol.h"

#include <memory>

namespace Ui {
class frmEmail;
}
namespace kl {
class HttpTransfer;
}
class QFrame;
class QPushButton;

// The assistance mail window ("Contatta l'assistenza"): a request for
// assistance, with a description of the workstation, posted to the central
// service ASSISTENZA (KL5500.ini, "CONNESSIONE") through the services'
// protocol on its own transfer object (Inet). The service password of the
// login (g_PasswordServizi) goes with the request as its credentials, never
// in its URL; the values are percent-encoded, since the workstation
// descriptions hold "=" and line breaks. No command opens the window yet.
//
// "Invia Messaggio" (InviaMail) checks the sender's address (stored in the
// settings store when valid) and requires the telephone, the reference
// person and the problem; then it posts and judges the reply: accepted (no
// "ERRORE:", a completed transfer, no HTML) it is shown as it comes; a
// server's HTML page is announced and opened from ErrServer.html; anything
// else - a failed transfer included, after the transfer's own message - is
// reported as a refused operation quoting the reply. "Esci" (CmdEsci)
// closes the window.
class frmEmail : public kl::Form<frmEmail>, public FinestraServizi {
    Q_OBJECT
public:
    frmEmail();
    ~frmEmail() override;

    // How many times a loading step that fails is tried in all.
    static constexpr int kTentativiCaricamento = 3;

    kl::HttpTransfer& trasferimento() override { return *inet_; }
    StatoTrasferimento statoTrasferimento() override { return {risposta_, completa_, codice_, fineRisposta_}; }

protected:
    void onLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void inviaMail();
    bool campiCompleti();
    void giudicaRisposta();

    std::unique_ptr<Ui::frmEmail> ui;
    kl::HttpTransfer* inet_;
    QString sistema_;
    QString browser_;
    QString risposta_;
    bool completa_ = false;
    qint32 codice_ = 0;
    bool fineRisposta_ = false;
};
