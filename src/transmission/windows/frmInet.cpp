#include "transmission/windows/frmInet.h"

#include "ui_frmInet.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/EmailField.h"
#include "core/windows/Immagini.h"
#include "platform/ui/Guarded.h"
#include "services/ServiceProtocol.h"
#include "transmission/DeclarationSend.h"
#include "transmission/OperatorEmail.h"

#include <QCoreApplication>
#include <QEvent>

frmInet::frmInet() : ui(std::make_unique<Ui::frmInet>()) {
    ui->setupUi(this);
    on(ui->Cmd_Send, &QPushButton::clicked, [this] { Cmd_Send_Click(); });
    on(ui->Cmd_Esci, &QPushButton::clicked, [this] {
        // The transfer object serves the running sequence until it returns.
        if (!inCorso_) unload();
    });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(6000); });
    connect(&Inet, &kl::HttpTransfer::StateChanged, this,
            [this](int stato) { kl::guarded([&] { GestisciStatoTrasferimento(stato, Inet, statoTrasferimento()); }); });
    ui->txFrom->installEventFilter(this);
}

frmInet::~frmInet() { ui->txFrom->removeEventFilter(this); }

StatoTrasferimento frmInet::statoTrasferimento() {
    return {TestoRisposta, TrasferimentoCompletato, CodiceErroreTrasferimento, FineRisposta};
}

void frmInet::mostraAttesa(bool visibile) {
    ui->Panel_Attesa->setVisible(visibile);
    ui->Panel_Attesa->repaint();
}

void frmInet::scaricaAlTermine() {
    daScaricare_ = true;
    hide();
}

void frmInet::onLoad() {
    ui->Panel_Attesa->setVisible(false);
    QCoreApplication::processEvents();
    setHelpContext(6000);
    ui->cmdAiuto->setIcon(Immagini::instance().immagine(QStringLiteral("imgHelp")));
    ui->Cmd_Esci->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
}

void frmInet::onActivate() { ui->txFrom->setFocus(); }

void frmInet::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if (inCorso_ && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

bool frmInet::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == ui->txFrom && evento->type() == QEvent::FocusIn) {
        // The box always shows the stored address when it is entered.
        ui->txFrom->setText(IndirizzoEmailMemorizzato());
        ui->txFrom->selectAll();
    }
    return kl::Window::eventFilter(oggetto, evento);
}

void frmInet::Cmd_Send_Click() {
    if (inCorso_) return;
    inCorso_ = true;
    ui->Cmd_Send->setEnabled(false);
    struct Fine {
        frmInet& f;
        ~Fine() {
            f.inCorso_ = false;
            f.ui->Cmd_Send->setEnabled(true);
        }
    } fine{*this};
    ControllaEmailCampo(ui->txFrom);
    if (!g_EmailValida) return;
    MemorizzaIndirizzoEmail(ui->txFrom->text());
    InviaDichiarazione(*this, ui->txFrom->text());
    if (daScaricare_) {
        inCorso_ = false;
        unload();
    }
}
