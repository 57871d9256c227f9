#include "menu/windows/NotaInformativaDPS.h"

#include "ui_NotaInformativaDPS.h"

#include "menu/windows/Immagini.h"

NotaInformativaDPS::NotaInformativaDPS() : ui(std::make_unique<Ui::NotaInformativaDPS>()) {
    ui->setupUi(this);
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

NotaInformativaDPS::~NotaInformativaDPS() = default;

void NotaInformativaDPS::onLoad() {
    ui->imgViduvD->setPixmap(Immagini::instance().immagine(QStringLiteral("imgViduvD")));
}

#include "moc_NotaInformativaDPS.cpp"
