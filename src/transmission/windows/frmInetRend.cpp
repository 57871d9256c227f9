#include "transmission/windows/frmInetRend.h"

#include "ui_frmInetRend.h"

#include "core/Globals.h"
#include "core/windows/EmailField.h"
#include "transmission/FinalReportSend.h"
#include "transmission/OperatorEmail.h"

frmInetRend::frmInetRend() : ui(std::make_unique<Ui::frmInetRend>()) {
    ui->setupUi(this);
    collega({ui->txFrom, ui->Cmd_Esci, ui->cmdAiuto, ui->Panel_Attesa, 21200});
    on(ui->Cmd_Send, &QPushButton::clicked, [this] { Cmd_Send_Click(); });
}

frmInetRend::~frmInetRend() = default;

// The upload has moved its file away: the window closes once the sequence
// returns, which it does in any case.
void frmInetRend::scaricaAlTermine() {}

void frmInetRend::esci() {
    g_ConsentiInvioDati = false;
    g_ConsentiStampaDefinitiva = false;
    unload();
}

void frmInetRend::onLoad() {
    caricaParteComune();
    ui->txFrom->setText(g_Email);
}

void frmInetRend::onActivate() { ui->txFrom->setText(IndirizzoEmailMemorizzato()); }

void frmInetRend::Cmd_Send_Click() {
    if (inCorso_) return;
    ControllaEmailCampo(ui->txFrom);
    if (!g_EmailValida) return;
    ui->Cmd_Send->setEnabled(false);
    inCorso_ = true;
    EsitoInvioRendiconto esito = EsitoInvioRendiconto::Fermato;
    try {
        MemorizzaIndirizzoEmail(ui->txFrom->text());
        esito = InviaRendiconto(*this, ui->txFrom->text());
    } catch (...) {
        inCorso_ = false;
        throw;
    }
    inCorso_ = false;
    if (esito != EsitoInvioRendiconto::Fermato) unload();
}

#include "moc_frmInetRend.cpp"
