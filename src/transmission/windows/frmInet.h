#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/ui/widgets/Form.h"
#include "services/TransmissionUpload.h"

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
class frmInet : public kl::Form<frmInet>, public FinestraInvio {
    Q_OBJECT
public:
    frmInet();
    ~frmInet() override;

    kl::HttpTransfer& trasferimento() override { return Inet; }
    StatoTrasferimento statoTrasferimento() override;
    void mostraAttesa(bool visibile) override;
    void scaricaAlTermine() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Cmd_Send_Click();

    std::unique_ptr<Ui::frmInet> ui;
    kl::HttpTransfer Inet;
    QString TestoRisposta;
    qint32 CodiceErroreTrasferimento = 0;
    bool TrasferimentoCompletato = false;
    bool FineRisposta = false;
    bool inCorso_ = false;
    bool daScaricare_ = false;
};
