#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/ui/widgets/Window.h"
#include "services/TransmissionUpload.h"

class QLineEdit;
class QPushButton;

// What the two send windows (the declaration's and the final report's)
// share: their own transfer object and its state (TestoRisposta,
// CodiceErroreTrasferimento, TrasferimentoCompletato, FineRisposta, filled
// by the protocol's state handler), the wait panel, the address box that
// shows the stored address whenever it is entered, the help command, and
// the exit that is refused, like the title bar's close, while a send
// sequence runs (its transfer object is in use until it returns).
class FinestraInvioDati : public kl::Window, public FinestraInvio {
    Q_OBJECT
public:
    kl::HttpTransfer& trasferimento() override { return Inet; }
    StatoTrasferimento statoTrasferimento() override;
    void mostraAttesa(bool visibile) override;

protected:
    struct Controlli {
        QLineEdit* txFrom;
        QPushButton* Cmd_Esci;
        QPushButton* cmdAiuto;
        QWidget* Panel_Attesa;
        int aiuto;  // the help topic
    };
    explicit FinestraInvioDati(QWidget* parent = nullptr);
    ~FinestraInvioDati() override;

    // Wires the shared controls; called by the window once its layout is set.
    void collega(const Controlli& controlli);
    // What Cmd_Esci does when no sequence runs: the window unloads.
    virtual void esci() { unload(); }
    // The load steps the two windows share: the panel hidden, the help
    // topic and the pictures.
    void caricaParteComune();

    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

    kl::HttpTransfer Inet;
    bool inCorso_ = false;

private:
    Controlli c_{};
    QString TestoRisposta;
    qint32 CodiceErroreTrasferimento = 0;
    bool TrasferimentoCompletato = false;
    bool FineRisposta = false;
};
