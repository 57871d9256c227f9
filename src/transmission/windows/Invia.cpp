#include "transmission/windows/Invia.h"

#include "ui_Invia.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/Immagini.h"
#include "core/windows/SelectedCriteria.h"
#include "services/ServiceProtocol.h"
#include "transmission/windows/RendTrasmis.h"

#include <QLabel>

void MostraCriteriInvioR1(const kl::Window& finestra) {
    MostraCriteriSelezionati(finestra);
    // Here the directive shows its code alone, the year on its own label.
    finestra.control<QLabel>(QStringLiteral("lblDirettiva"))->setText(QString::number(g_CodDiret));
    finestra.control<QLabel>(QStringLiteral("lblAnnoFormativo"))->setText(g_AnnGestEsteso);
}

Invia::Invia() : ui(std::make_unique<Ui::Invia>()) {
    ui->setupUi(this);
    on(ui->cmdConf, &QPushButton::clicked, [this] {
        PuntatoreAttesa();
        RendTrasmis::instance().showModal();
        unload();
    });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { unload(); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(21200); });
}

Invia::~Invia() = default;

void Invia::onLoad() {
    setHelpContext(21200);
    ui->cmdAiuto->setIcon(Immagini::instance().immagine(QStringLiteral("imgHelp")));
}

void Invia::onActivate() {
    repaint();
    MostraCriteriInvioR1(*this);
}

#include "moc_Invia.cpp"
