#include "registers/windows/SceltaCF.h"

#include "ui_SceltaCF.h"

#include "platform/ui/Twips.h"
#include "services/ServiceProtocol.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

SceltaCF::SceltaCF() : ui(std::make_unique<Ui::SceltaCF>()) {
    ui->setupUi(this);
    on(ui->cmdConferma, &QPushButton::clicked, [this] { cmdConferma_Click(); });
    on(ui->cmdSostituisci, &QPushButton::clicked, [this] { cmdSostituisci_Click(); });
}

SceltaCF::~SceltaCF() = default;

RispostaSceltaCF SceltaCF::Chiedi(QLineEdit* txtCodFiscale, const QLineEdit* txtCodFisCalc) {
    risposta_ = RispostaSceltaCF::Nessuna;
    SceltaCF& dialogo = instance();
    dialogo.txtCodFiscale_ = txtCodFiscale;
    dialogo.txtCodFisCalc_ = txtCodFisCalc;
    dialogo.showModal();
    return risposta_;
}

void SceltaCF::onLoad() {
    // Centred across the screen and 1450 twips below its middle.
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        const QRect area = schermo->geometry();
        const int sinistra = int(kl::pixelsToTwipsX(area.width()) - kl::pixelsToTwipsX(width())) / 2;
        const int alto = int(kl::pixelsToTwipsY(area.height()) - kl::pixelsToTwipsY(height())) / 2 + 1450;
        move(area.x() + kl::twipsToPixelsX(sinistra), area.y() + kl::twipsToPixelsY(alto));
    }
    PuntatoreNormale();
}

void SceltaCF::cmdConferma_Click() {
    g_EsitoCodiceFiscale = esito_cf::kUtente;
    risposta_ = RispostaSceltaCF::Conferma;
    unload();
}

void SceltaCF::cmdSostituisci_Click() {
    g_EsitoCodiceFiscale = esito_cf::kCalcolato;
    if (txtCodFiscale_ && txtCodFisCalc_) txtCodFiscale_->setText(txtCodFisCalc_->text());
    risposta_ = RispostaSceltaCF::Sostituisci;
    unload();
}

SceltaCFDellaScheda::SceltaCFDellaScheda(QLineEdit* txtCodFiscale, const QLineEdit* txtCodFisCalc,
                                         std::function<void()> primaDellaScelta)
    : txtCodFiscale_(txtCodFiscale), txtCodFisCalc_(txtCodFisCalc), primaDellaScelta_(std::move(primaDellaScelta)) {}

RispostaSceltaCF SceltaCFDellaScheda::chiedi() {
    if (primaDellaScelta_) primaDellaScelta_();
    PuntatoreAttesa();
    return SceltaCF::Chiedi(txtCodFiscale_, txtCodFisCalc_);
}

#include "moc_SceltaCF.cpp"
