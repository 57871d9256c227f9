#include "registers/courses/windows/FrmImpDocenti.h"

#include "ui_FrmImpDocenti.h"

#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/Dialogs.h"
#include "registers/ImportaDocentiEsterni.h"

#include <QIcon>

namespace frm_imp_docenti {

const QString kTitolo = QStringLiteral("Importa Anagrafiche Docenti");

}  // namespace frm_imp_docenti

FrmImpDocenti::FrmImpDocenti() : ui(std::make_unique<Ui::FrmImpDocenti>()) {
    ui->setupUi(this);
    // A borderless panel: it closes through its exit command.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    on(ui->CmdSfoglia, &QToolButton::clicked, [this] { CmdSfoglia_Click(); });
    on(ui->CmdImporta, &QToolButton::clicked, [this] { CmdImporta_Click(); });
    on(ui->CmdEsci, &QToolButton::clicked, [this] { unload(); });
}

FrmImpDocenti::~FrmImpDocenti() = default;

// Every opening starts without a path: an import never runs on a file
// chosen in an earlier opening.
void FrmImpDocenti::onLoad() {
    setHelpContext(21100);
    percorso_.clear();
    ui->txtPercorsoDB->clear();
    ui->ChkSovrascrivi->setChecked(false);
    ui->PrgBar->setValue(0);
    Immagini& immagini = Immagini::instance();
    ui->CmdSfoglia->setIcon(QIcon(immagini.immagine(QStringLiteral("imgSelezion"))));
    ui->CmdImporta->setIcon(QIcon(immagini.immagine(QStringLiteral("imgImporta"))));
    ui->CmdEsci->setIcon(QIcon(immagini.immagine(QStringLiteral("imgExit"))));
}

// A cancelled choice keeps the file chosen before.
void FrmImpDocenti::CmdSfoglia_Click() {
    kl::FileRequest richiesta;
    richiesta.filter = QStringLiteral(" Database Tarvo 2000 (Koral55_2.mdb)|Koral55_2.mdb");
    richiesta.fileName = percorso_;
    const QString scelto = kl::dialogs().openFile(richiesta);
    if (!scelto.isEmpty()) percorso_ = scelto;
    ui->txtPercorsoDB->setText(percorso_);
}

void FrmImpDocenti::CmdImporta_Click() {
    if (percorso_.isEmpty()) return;
    EsitoImportazioneDocenti esito;
    try {
        esito = ImportaDocentiEsterni(percorso_, ui->ChkSovrascrivi->isChecked(), [this](int fatte, int totale) {
            ui->PrgBar->setMaximum(totale);
            ui->PrgBar->setValue(fatte);
        });
    } catch (const kl::AppError& e) {
        // Nothing was written: the import is one transaction.
        ui->PrgBar->setValue(0);
        kl::logError(e, QStringLiteral("CmdImporta_Click"));
        kl::MsgBox(QStringLiteral("CmdImporta_Click - ") + e.numberAndDescription(), kl::vbCritical,
                   frm_imp_docenti::kTitolo);
        return;
    }
    if (esito.nessunDocente) {
        kl::MsgBox(QStringLiteral("Il DataBse selezionato (") + percorso_ +
                       QStringLiteral(") non contiene Anagrafiche Docenti da importare"),
                   kl::vbInformation, frm_imp_docenti::kTitolo);
        return;
    }
    kl::MsgBox(MessaggioImportazioneDocenti(percorso_, esito.conteggi), kl::vbInformation, frm_imp_docenti::kTitolo);
    ui->PrgBar->setValue(0);
}

#include "moc_FrmImpDocenti.cpp"
