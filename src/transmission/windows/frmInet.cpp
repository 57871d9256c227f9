#include "transmission/windows/frmInet.h"

#include "ui_frmInet.h"

#include "core/Globals.h"
#include "core/windows/EmailField.h"
#include "transmission/DeclarationSend.h"
#include "transmission/OperatorEmail.h"

frmInet::frmInet() : ui(std::make_unique<Ui::frmInet>()) {
    ui->setupUi(this);
    collega({ui->txFrom, ui->Cmd_Esci, ui->cmdAiuto, ui->Panel_Attesa, 6000});
    on(ui->Cmd_Send, &QPushButton::clicked, [this] { Cmd_Send_Click(); });
}

frmInet::~frmInet() = default;

void frmInet::scaricaAlTermine() {
    daScaricare_ = true;
    hide();
}

void frmInet::onLoad() { caricaParteComune(); }

void frmInet::onActivate() { ui->txFrom->setFocus(); }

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

#include "moc_frmInet.cpp"
