#include "rendiconto/unlock/windows/frmSbloccoPratica.h"

#include "ui_frmSbloccoPratica.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/KeyFilters.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "core/windows/PlainTextLimit.h"
#include "platform/ui/Guarded.h"
#include "rendiconto/unlock/UnlockRequestSend.h"

namespace {

constexpr qint16 kAiutoSblocco = 7575;
constexpr int kLunghezzaMotivazione = 255;

// The text a motivation box holds, its line breaks as carriage return and
// line feed.
QString motivazione(const QPlainTextEdit* casella) {
    return casella->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

}  // namespace

// While it lives the window is busy: its commands are disabled, then set
// again by the latest request when it ends.
class frmSbloccoPratica::Occupata {
public:
    explicit Occupata(frmSbloccoPratica& finestra) : finestra_(finestra) {
        ++finestra_.occupata_;
        finestra_.applicaComandi();
    }
    ~Occupata() {
        --finestra_.occupata_;
        finestra_.applicaComandi();
    }
    Occupata(const Occupata&) = delete;
    Occupata& operator=(const Occupata&) = delete;

private:
    frmSbloccoPratica& finestra_;
};

frmSbloccoPratica::frmSbloccoPratica() : ui(std::make_unique<Ui::frmSbloccoPratica>()) {
    ui->setupUi(this);
    on(&Inet, &kl::HttpTransfer::StateChanged,
       [this](int stato) { GestisciStatoTrasferimento(stato, Inet, statoTrasferimento()); });
    const QList<QPair<QPushButton*, QPlainTextEdit*>> richieste{{ui->cmdRichiestaRE, ui->txtMotivazioneRE},
                                                                {ui->cmdRichiestaRC, ui->txtMotivazioneRC},
                                                                {ui->cmdRichiestaCO, ui->txtMotivazioneCO}};
    for (const auto& [comando, casella] : richieste) {
        ApplicaFiltroTasti(casella, FiltraCaratteriDigitabili);
        on(casella, &QPlainTextEdit::textChanged,
           [casella = casella] { LimitaTestoMultiriga(casella, kLunghezzaMotivazione); });
        const QString tipo = comando->objectName().right(2);
        on(comando, &QPushButton::clicked, [this, tipo, casella = casella] { cmdRichiesta_Click(tipo, casella); });
    }
    for (QPushButton* comando : {ui->cmdScaricaRE, ui->cmdScaricaRC, ui->cmdScaricaCO}) {
        const QString tipo = comando->objectName().right(2);
        on(comando, &QPushButton::clicked, [this, tipo] { cmdScarica_Click(tipo); });
    }
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(kAiutoSblocco); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

frmSbloccoPratica::~frmSbloccoPratica() = default;

void frmSbloccoPratica::onLoad() {
    Loading caricamento(*this);
    setHelpContext(kAiutoSblocco);
    ui->cmdAiuto->setIcon(Immagini::instance().immagine(QStringLiteral("imgHelp")));
    MostraUltimaRichiesta();
    AbilitaComandiSblocco();
}

void frmSbloccoPratica::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if (occupata() && mode != kl::UnloadMode::AppWindows) cancel = true;
}

void frmSbloccoPratica::onUnload(bool& cancel) {
    (void)cancel;
    ChiudiBaseDatiVX7310();
}

void frmSbloccoPratica::mostraAttesa(bool visibile) {
    ui->Panel_Attesa->setVisible(visibile);
    ui->Panel_Attesa->repaint();
}

void frmSbloccoPratica::CaricaUltimaRichiesta() { ultima_ = ::CaricaUltimaRichiesta(); }

void frmSbloccoPratica::MostraUltimaRichiesta() {
    ui->lblNumPratica->setText(g_NumPratica);
    CaricaUltimaRichiesta();
    struct Gruppo {
        GruppoSblocco& riquadri;
        QLineEdit* data;
        QLineEdit* stato;
        QPlainTextEdit* motivazione;
    };
    RiquadriSblocco riquadri;
    const Gruppo gruppi[] = {
        {riquadri.RE, ui->txtDataRichiestaRE, ui->txtStatoRichiestaRE, ui->txtMotivazioneRE},
        {riquadri.RC, ui->txtDataRichiestaRC, ui->txtStatoRichiestaRC, ui->txtMotivazioneRC},
        {riquadri.CO, ui->txtDataRichiestaCO, ui->txtStatoRichiestaCO, ui->txtMotivazioneCO},
    };
    for (const Gruppo& g : gruppi) g.riquadri = {g.data->text(), g.stato->text(), g.motivazione->toPlainText()};
    ::MostraUltimaRichiesta(riquadri, ultima_);
    for (const Gruppo& g : gruppi) {
        g.data->setText(g.riquadri.DataRichiesta);
        g.stato->setText(g.riquadri.Stato);
        if (g.motivazione->toPlainText() != g.riquadri.Motivazione) g.motivazione->setPlainText(g.riquadri.Motivazione);
    }
    AbilitaComandiSblocco();
}

void frmSbloccoPratica::AbilitaComandiSblocco() {
    ::AbilitaComandiSblocco(comandi_, ultima_);
    applicaComandi();
}

void frmSbloccoPratica::applicaComandi() {
    const bool libera = !occupata();
    ui->cmdRichiestaRE->setEnabled(comandi_.RichiestaRE && libera);
    ui->cmdRichiestaRC->setEnabled(comandi_.RichiestaRC && libera);
    ui->cmdRichiestaCO->setEnabled(comandi_.RichiestaCO && libera);
    ui->txtMotivazioneRE->setEnabled(comandi_.RichiestaRE);
    ui->txtMotivazioneRC->setEnabled(comandi_.RichiestaRC);
    ui->txtMotivazioneCO->setEnabled(comandi_.RichiestaCO);
    ui->cmdScaricaRE->setEnabled(comandi_.ScaricaRE && libera);
    ui->cmdScaricaRC->setEnabled(comandi_.ScaricaRC && libera);
    ui->cmdScaricaCO->setEnabled(comandi_.ScaricaCO && libera);
    ui->CmdEsci->setEnabled(libera);
}

void frmSbloccoPratica::cmdRichiesta_Click(const QString& tipo, QPlainTextEdit* casella) {
    Occupata occupata(*this);
    if (!RichiediSblocco(*this, tipo, motivazione(casella))) casella->setFocus();
}

void frmSbloccoPratica::cmdScarica_Click(const QString& tipo) {
    Occupata occupata(*this);
    AcquisisciSblocco(*this, tipo);
}

#include "moc_frmSbloccoPratica.cpp"
