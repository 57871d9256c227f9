#include "services/windows/FrmAggTabDecod.h"

#include "ui_FrmAggTabDecod.h"

#include "platform/base/EndProgram.h"
#include "platform/ui/Guarded.h"
#include "services/DecodingTableDownload.h"

#include <QTimer>

FrmAggTabDecod::FrmAggTabDecod() : ui(std::make_unique<Ui::FrmAggTabDecod>()) {
    ui->setupUi(this);
    collegaTrasferimento(ui->LblInf2, ui->PrgBar, ui->PanAttesa, true);
}

FrmAggTabDecod::~FrmAggTabDecod() = default;

bool FrmAggTabDecod::scarica() {
    scaricato_ = false;
    showModal();
    return scaricato_;
}

void FrmAggTabDecod::onLoad() {
    setHelpContext(20300);
    ui->PanAttesa->setVisible(false);
    primaAttivazione_ = true;
}

void FrmAggTabDecod::onActivate() {
    if (!primaAttivazione_) return;
    primaAttivazione_ = false;
    puntatoreAttesa();
    repaint();
    // The download runs once the window is on screen, from the event loop
    // of its modal showing.
    QTimer::singleShot(0, this, [this] { handle([this] { ScaricaTabelleDecodifica(); }); });
}

void FrmAggTabDecod::ScaricaTabelleDecodifica() {
    {
        Occupata occupata(*this);
        puntatoreAttesa();
        mostraAttesa(true);
        azzeraBarra();
        risposta_.clear();
        // An unexpected error is shown; the window closes all the same, so
        // that its opener is never left waiting.
        scaricato_ = false;
        kl::guarded([this] {
            scaricato_ = RichiestaTabelleDecodifica(*this, [this](const QString& testo) { statoLinea(testo); });
        });
        kl::stopIfProgramEnded();
        barraCompleta();
        PuntatoreNormale();
    }
    unload();
}

#include "moc_FrmAggTabDecod.cpp"
