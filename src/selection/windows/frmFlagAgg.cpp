#include "selection/windows/frmFlagAgg.h"

#include "ui_frmFlagAgg.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "selection/DownloadChoice.h"

#include <QPalette>

frmFlagAgg::frmFlagAgg() : ui(std::make_unique<Ui::frmFlagAgg>()) {
    ui->setupUi(this);
    on(ui->cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    on(ui->cmdAnnulla, &QPushButton::clicked, [this] {
        g_SceltaScarico.clear();
        unload();
    });
}

frmFlagAgg::~frmFlagAgg() = default;

void frmFlagAgg::onLoad() {
    QPalette sfondo = palette();
    sfondo.setBrush(QPalette::Window, QBrush(Immagini::instance().immagine(QStringLiteral("imgSfondoForm"))));
    setPalette(sfondo);
    setAutoFillBackground(true);
    setHelpContext(18000);
}

void frmFlagAgg::cmdOK_Click() {
    OpzioneScarico opzione = OpzioneScarico::DPSChiusura;
    if (ui->optAggiorna->isChecked())
        opzione = OpzioneScarico::AggiornaBaseDati;
    else if (ui->optPratica->isChecked())
        opzione = OpzioneScarico::Pratica;
    g_SceltaScarico = SceltaScarico(opzione);
    unload();
}

#include "moc_frmFlagAgg.cpp"
