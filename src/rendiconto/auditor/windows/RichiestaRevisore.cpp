#include "rendiconto/auditor/windows/RichiestaRevisore.h"

#include "ui_RichiestaRevisore.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/Immagini.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/widgets/Forms.h"
#include "rendiconto/auditor/AuditorRequestCommands.h"
#include "rendiconto/auditor/AuditorServiceCalls.h"
#include "rendiconto/auditor/CentralRequestState.h"
#include "services/VersionCheck.h"
#include "transmission/windows/frmInetRend.h"

#include <QApplication>

namespace {

constexpr qint16 kAiutoRichiestaRevisore = 6000;

// The request date that the final-report window shows, or nothing when it
// is not open.
QString dataRichiestaRendiconti() {
    kl::Window* rendiconti = kl::Forms::find(QStringLiteral("FrmRendiconti"));
    return rendiconti ? rendiconti->control<QLineEdit>("maskDataRichiesta")->text() : QString();
}

}  // namespace

RichiestaRevisore::RichiestaRevisore() : ui(std::make_unique<Ui::RichiestaRevisore>()) {
    ui->setupUi(this);
    on(&Inet, &kl::HttpTransfer::StateChanged, [this](int stato) { GestisciStatoTrasferimentoRevisore(*this, stato); });
    on(ui->CmdStampa40Bozza, &QPushButton::clicked, [this] { comandi_.run([] { StampaBozzaConsuntivo(); }); });
    on(ui->CmdStampa40Def, &QPushButton::clicked,
       [this] { comandi_.run([this] { StampaDefinitivaConsuntivo(*this); }); });
    on(ui->CmdDataSistema, &QPushButton::clicked,
       [this] { comandi_.run([this] { DataSistemaRichiestaRevisore(*this); }); });
    on(ui->cmdSend, &QPushButton::clicked, [this] { comandi_.run([this] { InviaRichiestaEConsuntivo(*this); }); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(kAiutoRichiestaRevisore); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] {
        if (!comandi_.any()) CmdEsci_Click();
    });
}

RichiestaRevisore::~RichiestaRevisore() = default;

void RichiestaRevisore::onLoad() {
    Loading caricamento(*this);
    ui->lblAnnoGestione->setText(g_AnnGest);
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblDirettiva->setText(QString::number(g_CodDiret));
    const Immagini& immagini = Immagini::instance();
    ui->CmdStampa40Bozza->setIcon(immagini.immagine(QStringLiteral("imgStampa")));
    ui->CmdStampa40Def->setIcon(immagini.immagine(QStringLiteral("imgStampa")));
    ui->cmdSend->setIcon(immagini.immagine(QStringLiteral("imgSend")));
    ui->CmdEsci->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    ui->cmdAiuto->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
    setHelpContext(kAiutoRichiestaRevisore);
    ui->maskDataRichiesta->setText(dataRichiestaRendiconti());
    ui->CmdDataSistema->setEnabled(dataRichiesta().isEmpty());
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void RichiestaRevisore::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if ((comandi_.any() || Inet.StillExecuting()) && mode != kl::UnloadMode::AppWindows) cancel = true;
}

void RichiestaRevisore::ScaricaData() { ::ScaricaData(*this); }

void RichiestaRevisore::AggiornaConsentiInvio40() { ::AggiornaConsentiInvio40(*this); }

bool RichiestaRevisore::ControllaVersioneTrasmissione() {
    return ControllaVersioneApplicativo(*this, ScopoVersione::Trasmissione);
}

QString RichiestaRevisore::dataRichiesta() const {
    // The masked box shows its empty places as "_": a box with no digit
    // typed holds no date, a partly typed one its text as shown.
    const QString mostrato = ui->maskDataRichiesta->displayText();
    return QString(mostrato).remove(u'/').remove(u'_').trimmed().isEmpty() ? QString() : mostrato;
}

// The box shows its date as "dd/mm/yyyy" whatever form the text has (a
// central "4/3/2010" included); a text that is no date goes in as it is.
void RichiestaRevisore::impostaDataRichiesta(const QString& testo) {
    const kl::Variant valore(testo);
    ui->maskDataRichiesta->setText(kl::IsDate(valore) ? kl::Format(kl::CDate(valore), QStringLiteral("dd/mm/yyyy"))
                                                      : testo);
}

void RichiestaRevisore::abilitaDataRichiesta(bool abilitata) { ui->maskDataRichiesta->setEnabled(abilitata); }

void RichiestaRevisore::abilitaInvio(bool abilitato) { ui->cmdSend->setEnabled(abilitato); }

void RichiestaRevisore::impostaStato(const QString& testo) {
    ui->LblInf2->setText(testo);
    ui->LblInf2->repaint();
}

void RichiestaRevisore::mostraInvioRendiconto() { frmInetRend::instance().showModal(); }

void RichiestaRevisore::CmdEsci_Click() {
    if (UscitaRichiestaRevisoreConfermata()) unload();
}

#include "moc_RichiestaRevisore.cpp"
