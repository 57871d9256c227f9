#include "import/windows/Importa.h"

#include "ui_Importa.h"

#include "core/HelpDisplay.h"
#include "core/windows/Immagini.h"
#include "import/ImportDriver.h"
#include "import/windows/Sovrascritt.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/Dialogs.h"

bool g_PrimaAttivazioneImporta = false;

Importa::Importa() : ui(std::make_unique<Ui::Importa>()) {
    ui->setupUi(this);
    on(ui->cmdSelezFile, &QPushButton::clicked, [this] {
        const QString scelto = SelezionaFileDaImportare();
        if (scelto != u"nessuno") ui->lblSelezFile->setText(scelto);
    });
    on(ui->cmdImport, &QPushButton::clicked, [this] { importa(); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(2000); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
    imp_.impostaMassimo = [this](qint64 massimo) { ui->ProgressBar1->setMaximum(int(massimo)); };
    imp_.avanza = [this] { ui->ProgressBar1->setValue(ui->ProgressBar1->value() + 1); };
    imp_.chiediSovrascrittura = [] { Sovrascritt::instance().showModal(); };
}

Importa::~Importa() = default;

void Importa::onLoad() {
    ui->Panel_Attesa->hide();
    setHelpContext(2000);
    ui->cmdSelezFile->setEnabled(true);
    const Immagini& immagini = Immagini::instance();
    ui->cmdImport->setIcon(immagini.immagine(QStringLiteral("imgImporta")));
    ui->cmdAiuto->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
    ui->CmdEsci->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    g_PrimaAttivazioneImporta = true;
    ui->lblSelezFile->setText(QStringLiteral("nessuno"));
}

void Importa::onActivate() {
    repaint();
    if (!g_PrimaAttivazioneImporta) return;
    g_PrimaAttivazioneImporta = false;
    ui->cmdSelezFile->click();
}

QString Importa::SelezionaFileDaImportare() {
    kl::FileRequest richiesta;
    richiesta.title = QStringLiteral("Seleziona il file contenente i dati da importare...");
    richiesta.filter = QStringLiteral("File di DICHIARAZIONE DI SPESA (*.ds)|*.ds|Tutti i files (*.*)|*.*");
    const QString scelto = kl::dialogs().openFile(richiesta);
    return scelto.isEmpty() ? QStringLiteral("nessuno") : scelto;
}

void Importa::attesa(bool mostra) {
    if (mostra) {
        ui->ProgressBar1->setMinimum(1);
        ui->ProgressBar1->setValue(1);
    }
    ui->Panel_Attesa->setVisible(mostra);
    kl::yieldToMessageLoop();
}

void Importa::importa() {
    switch (ComandoImporta(imp_, ui->lblSelezFile->text(), [this](bool mostra) { attesa(mostra); })) {
    case EsitoComandoImporta::NessunFile: ui->cmdSelezFile->setFocus(); break;
    case EsitoComandoImporta::Importato: unload(); break;
    case EsitoComandoImporta::Annullato:
    case EsitoComandoImporta::NonImportato: break;
    }
}

#include "moc_Importa.cpp"
