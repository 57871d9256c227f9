#include "transmission/windows/frmInetRend.h"

#include "ui_frmInetRend.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/EmailField.h"
#include "core/windows/Immagini.h"
#include "platform/ui/Guarded.h"
#include "services/ServiceProtocol.h"
#include "transmission/FinalReportSend.h"
#include "transmission/OperatorEmail.h"

#include <QCoreApplication>
#include <QEvent>

frmInetRend::frmInetRend() : ui(std::make_unique<Ui::frmInetRend>()) {
    ui->setupUi(this);
    on(ui->Cmd_Send, &QPushButton::clicked, [this] { Cmd_Send_Click(); });
    on(ui->Cmd_Esci, &QPushButton::clicked, [this] {
        // The transfer object serves the running sequence until it returns.
        if (inCorso_) return;
        g_ConsentiInvioDati = false;
        g_ConsentiStampaDefinitiva = false;
        unload();
    });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(21200); });
    connect(&Inet, &kl::HttpTransfer::StateChanged, this,
            [this](int stato) { kl::guarded([&] { GestisciStatoTrasferimento(stato, Inet, statoTrasferimento()); }); });
    ui->txFrom->installEventFilter(this);
}

frmInetRend::~frmInetRend() { ui->txFrom->removeEventFilter(this); }

StatoTrasferimento frmInetRend::statoTrasferimento() {
    return {TestoRisposta, TrasferimentoCompletato, CodiceErroreTrasferimento, FineRisposta};
}

void frmInetRend::mostraAttesa(bool visibile) {
    ui->Panel_Attesa->setVisible(visibile);
    ui->Panel_Attesa->repaint();
}

// The upload has moved its file away: the window closes once the sequence
// returns, which it does in any case.
void frmInetRend::scaricaAlTermine() {}

void frmInetRend::onLoad() {
    ui->Panel_Attesa->setVisible(false);
    QCoreApplication::processEvents();
    setHelpContext(21200);
    ui->cmdAiuto->setIcon(Immagini::instance().immagine(QStringLiteral("imgHelp")));
    ui->Cmd_Esci->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
    ui->txFrom->setText(g_Email);
}

void frmInetRend::onActivate() { ui->txFrom->setText(IndirizzoEmailMemorizzato()); }

void frmInetRend::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if (inCorso_ && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

bool frmInetRend::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == ui->txFrom && evento->type() == QEvent::FocusIn) {
        // The box always shows the stored address when it is entered.
        ui->txFrom->setText(IndirizzoEmailMemorizzato());
        ui->txFrom->selectAll();
    }
    return kl::Window::eventFilter(oggetto, evento);
}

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
