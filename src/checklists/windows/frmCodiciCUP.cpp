#include "checklists/windows/frmCodiciCUP.h"

#include "ui_frmCodiciCUP.h"

#include "checklists/CupCodeList.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"

namespace {

void mostraErrore(const QString& nome, const kl::AppError& e) {
    kl::MsgBox(nome + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical);
}

}  // namespace

frmCodiciCUP::frmCodiciCUP() : ui(std::make_unique<Ui::frmCodiciCUP>()) {
    ui->setupUi(this);
    on(ui->cmdStampa, &QPushButton::clicked, [this] { cmdStampa_Click(); });
    on(ui->cmdAiuto, &QToolButton::clicked, [] { MostraAiuto(3493); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

frmCodiciCUP::~frmCodiciCUP() = default;

void frmCodiciCUP::onLoad() {
    setHelpContext(3493);
    ui->lblNumPratica->setText(g_NumPraticaCUP);
    ui->lblDirettiva->setText(g_CodDiretCUP + '-' + g_AnnGestCUP);
    ui->lstCorsiCUP->clear();
    testoStampa_.clear();
    try {
        for (const RigaCodiceCup& riga : RigheCodiciCup(g_NumPraticaCUP)) {
            ui->lstCorsiCUP->addItem(VoceListaCup(riga));
            testoStampa_ += VoceStampaCup(riga);
        }
    } catch (const kl::AppError& e) {
        mostraErrore(QStringLiteral("frmCodiciCUP"), e);
    }
}

void frmCodiciCUP::cmdStampa_Click() {
    if (kl::MsgBox(QStringLiteral("Effettuare la stampa dei Codici CUP?"), kl::vbYesNo,
                   QStringLiteral("Conferma stampa")) != kl::Answer::Yes)
        return;
    const QString percorso = PercorsoStampaCodiciCup(g_NumPraticaCUP);
    try {
        ScriviStampaCodiciCup(percorso,
                              TestoStampaCodiciCup(g_NumPraticaCUP, g_CodDiretCUP, g_AnnGestCUP, testoStampa_));
        kl::showTextFile(percorso, windowTitle());
    } catch (const kl::AppError& e) {
        mostraErrore(QStringLiteral("cmdStampa"), e);
    }
}

#include "moc_frmCodiciCUP.cpp"
