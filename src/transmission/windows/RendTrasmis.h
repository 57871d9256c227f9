#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/ui/RunningCommands.h"
#include "platform/ui/widgets/Form.h"
#include "services/ServiceProtocol.h"

#include <functional>
#include <memory>

namespace Ui {
class RendTrasmis;
}

namespace kl {
class ClickableLabels;
}

// The final report's print and transmission window ("Invio Mod. R/1"),
// shown by the confirmation window Invia. The R/1 print date comes from
// Rendiconti (then the box is locked) or is typed (today's date offered);
// the model is printed whole or by section. The first definitive print of
// a dossier that may still be sent (g_InvioDaStTrasm, no date recorded)
// sends the final report first through frmInetRend, with the kind of the
// directive (g_TipoInvioRend). Once the final report is marked transmitted
// (g_RendicontoTrasmesso) the send and save commands are enabled. Each
// command has a clickable caption that underlines under the mouse. Its own
// transfer object serves the checks of the save command: while a command
// runs the window neither closes nor starts another.
class RendTrasmis : public kl::Form<RendTrasmis>, public FinestraServizi {
    Q_OBJECT
public:
    RendTrasmis();
    ~RendTrasmis() override;

    // The R/1 print of the print command: the print form chosen for the
    // dossier, installed at the program's start; none, nothing is printed.
    static void impostaStampaR1(std::function<void()> stampa);

    kl::HttpTransfer& trasferimento() override { return Inet; }
    StatoTrasferimento statoTrasferimento() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void AggiornaComandiInvio();
    void comandiInvio(bool trasmesso);
    void cmdStampa_Click();
    void cmdSend_Click();
    void cmdSalva_Click();
    void esci();
    bool collegamentoConfermato();
    void inviaRendiconto();
    void stampa();
    void sceltaSezione(int indice);

    static inline std::function<void()> stampaR1_;

    std::unique_ptr<Ui::RendTrasmis> ui;
    kl::ClickableLabels* etichette_;
    kl::RunningCommands comandi_;
    kl::HttpTransfer Inet;
    QString TestoRisposta;
    qint32 CodiceErroreTrasferimento = 0;
    bool TrasferimentoCompletato = false;
    bool FineRisposta = false;
};
