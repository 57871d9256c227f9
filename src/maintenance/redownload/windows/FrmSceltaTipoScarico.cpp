#include "maintenance/redownload/windows/FrmSceltaTipoScarico.h"

#include "ui_FrmSceltaTipoScarico.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"

FrmSceltaTipoScarico::FrmSceltaTipoScarico() : ui(std::make_unique<Ui::FrmSceltaTipoScarico>()) {
    ui->setupUi(this);
    on(ui->CmdAggiorna, &QPushButton::clicked, [this] { scegli(QStringLiteral("AggiornamentoStandard")); });
    on(ui->CmdScarica40, &QPushButton::clicked, [this] { scegli(QStringLiteral("ScaricoDati40")); });
    on(ui->CancelButton, &QPushButton::clicked, [this] { scegli(QString()); });
}

FrmSceltaTipoScarico::~FrmSceltaTipoScarico() = default;

void FrmSceltaTipoScarico::onLoad() {
    Immagini& immagini = Immagini::instance();
    ui->CmdAggiorna->setIcon(immagini.immagine(QStringLiteral("imgScarica")));
    ui->CmdScarica40->setIcon(immagini.immagine(QStringLiteral("imgMail")));
}

void FrmSceltaTipoScarico::scegli(const QString& scelta) {
    g_SceltaScarico = scelta;
    unload();
}

#include "moc_FrmSceltaTipoScarico.cpp"
