#include "rendiconto/windows/Sez2.h"

#include "ui_Sez2.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/ActivityReport.h"

namespace {
constexpr qint16 kAiutoSez2 = 20800;
}

Sez2::Sez2() : ui(std::make_unique<Ui::Sez2>()) {
    ui->setupUi(this);
    on(ui->cmdSalva, &QPushButton::clicked, [this] { cmdSalva_Click(); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(kAiutoSez2); });
}

Sez2::~Sez2() = default;

void Sez2::onLoad() {
    Loading caricamento(*this);
    try {
        setHelpContext(kAiutoSez2);
        const Immagini& immagini = Immagini::instance();
        ui->cmdAiuto->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
        ui->cmdAiuto->setEnabled(true);
        ui->cmdSalva->setIcon(immagini.immagine(QStringLiteral("ImgConferma")));
        ui->CmdEsci->setIcon(immagini.immagine(QStringLiteral("imgExit")));
        relazione_ = std::make_unique<RelazioneAttivita>();
        ui->TxtRela->setPlainText(QString(relazione_->testo()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        if (g_RendicontoTrasmesso || g_ConsuntivoStampato) {
            ui->TxtRela->setReadOnly(true);
            ui->cmdSalva->setEnabled(false);
        }
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Sez2(load) - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("RENDICONTI"));
    }
}

// A dossier without its Rendiconti row has nothing to save into: the
// error (3021) is reported by the handler's guard and the window stays open
// with the text typed.
void Sez2::cmdSalva_Click() {
    if (!relazione_) return;
    // The report keeps the CR LF line breaks the print counts its lines by.
    relazione_->salva(ui->TxtRela->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    unload();
}

#include "moc_Sez2.cpp"
