#include "rendiconto/windows/Sez3_4.h"

#include "ui_Sez3_4.h"

#include "calc/BudgetTotals.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/KeyFilters.h"
#include "core/windows/AmountTyping.h"
#include "core/windows/CurrencyBoxColours.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/PaymentSection.h"

#include <QScopedValueRollback>

namespace {

constexpr qint16 kAiutoSez3_4 = 20900;
const QString kFormatoLire = QStringLiteral("##,###,###,##0");
const QString kFormatoEuro = QStringLiteral("##,###,##0.00");

bool numero(const QString& testo) { return kl::IsNumeric(kl::Variant(testo)); }

bool inLire() { return g_Valuta == QStringLiteral("LIRE"); }

}  // namespace

Sez3_4::Sez3_4() : ui(std::make_unique<Ui::Sez3_4>()) {
    ui->setupUi(this);
    for (QLineEdit* casella : {ui->TxtContIntCC, ui->TxtContDesBanca, ui->TxtContAge, ui->TxtContIndirAge})
        ApplicaFiltroTasti(casella, FiltraCarattereDescrittivoNoInvioMaiuscolo);
    for (QLineEdit* casella : {ui->TxtAnticipi, ui->TxtAnticipiE}) ApplicaFiltroTasti(casella, FiltraCarattereNumerico);
    on(ui->TxtAnticipi, &QLineEdit::textChanged, [this] { TxtAnticipi_Change(); });
    on(ui->TxtAnticipiE, &QLineEdit::textChanged, [this] { TxtAnticipiE_Change(); });
    on(ui->TxtAnticipiE, &QLineEdit::editingFinished,
       [this] { FormattaImportoDigitato(ui->TxtAnticipiE, QStringLiteral("###,##0.00")); });
    on(ui->cmdConf, &QPushButton::clicked, [this] { cmdConf_Click(); });
    on(ui->CmdAnn, &QPushButton::clicked, [this] { unload(); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(kAiutoSez3_4); });
}

Sez3_4::~Sez3_4() = default;

void Sez3_4::onLoad() {
    Loading caricamento(*this);
    try {
        setHelpContext(kAiutoSez3_4);
        impostaColoreSfondo(ui->lblTotale, g_ColoreLire);
        impostaColoreSfondo(ui->TxtAnticipi, g_ColoreLire);
        impostaColoreSfondo(ui->lblTotaleE, g_ColoreEuro);
        impostaColoreSfondo(ui->TxtAnticipiE, g_ColoreEuro);
        ui->TxtAnticipi->setReadOnly(!inLire());
        ui->TxtAnticipiE->setReadOnly(inLire());
        const Immagini& immagini = Immagini::instance();
        ui->cmdAiuto->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
        ui->cmdAiuto->setEnabled(true);
        ui->cmdConf->setIcon(immagini.immagine(QStringLiteral("ImgConferma")));
        ui->CmdAnn->setIcon(immagini.immagine(QStringLiteral("imgExit")));
        sezione_ = std::make_unique<SezioneVersamento>();
        if (g_RendicontoTrasmesso || g_ConsuntivoStampato) {
            ui->FraSez3->setEnabled(false);
            ui->FraSez4->setEnabled(false);
            ui->cmdConf->setEnabled(false);
        }
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Se3_4(load) - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("RENDICONTI"));
        return;
    }
    CaricaDati();
}

// The boxes show the stored amounts as they are: the loading flag keeps the
// change of one box from converting into the other.
void Sez3_4::CaricaDati() {
    Loading caricamento(*this);
    try {
        const bool inserito = sezione_->contoInserito();
        const ContoVersamento conto = inserito ? sezione_->conto() : ContoPredefinitoOperatore();
        ui->TxtContIntCC->setText(conto.ContIntCC);
        ui->TxtContNumCC->setText(conto.ContNumCC);
        ui->TxtContDesBanca->setText(conto.ContDesBanca);
        ui->TxtContAge->setText(conto.ContAge);
        ui->TxtContIndirAge->setText(conto.ContIndirAge);
        const kl::Variant lire = inserito ? sezione_->anticipiLire() : kl::Variant::null();
        if (lire.isNull()) {
            ui->TxtAnticipi->clear();
            ui->TxtAnticipiE->clear();
        } else {
            ui->TxtAnticipi->setText(kl::Format(lire, kFormatoLire));
            ui->TxtAnticipiE->setText(kl::Format(sezione_->anticipiEuro(), kFormatoEuro));
        }
        ui->lblTotale->setText(CalcolaTotale());
        // CalcolaTotale has shown its own error when it gives no number.
        const QString totale = CalcolaTotale();
        ui->lblTotaleE->setText(numero(totale) ? kl::Format(kl::Variant(kl::CDbl(kl::Variant(totale)) / 1936.27),
                                                            QStringLiteral("###,##0.00"))
                                               : QString());
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Sez3_4(CaricaDati) - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("RENDICONTI"));
    }
}

void Sez3_4::TxtAnticipi_Change() {
    if (loading() || allineamento_) return;
    QScopedValueRollback<bool> allinea(allineamento_, true);
    if (ui->TxtAnticipi->text().isEmpty()) {
        ui->TxtAnticipiE->setText(kl::Format(kl::Variant(0.0), kFormatoEuro));
        return;
    }
    FormattaImportoDigitato(ui->TxtAnticipi, kFormatoLire);
    if (inLire() && numero(ui->TxtAnticipi->text())) ui->TxtAnticipiE->setText(AnticipiInEuro(ui->TxtAnticipi->text()));
}

void Sez3_4::TxtAnticipiE_Change() {
    if (loading() || allineamento_ || inLire()) return;
    QScopedValueRollback<bool> allinea(allineamento_, true);
    const QString euro = ui->TxtAnticipiE->text();
    ui->TxtAnticipi->setText(numero(euro) ? AnticipiInLire(euro) : QStringLiteral("0"));
}

void Sez3_4::cmdConf_Click() {
    if (!sezione_) return;
    const ContoVersamento conto{ui->TxtContIntCC->text(), ui->TxtContNumCC->text(), ui->TxtContDesBanca->text(),
                                ui->TxtContAge->text(), ui->TxtContIndirAge->text()};
    const QString lire = ui->TxtAnticipi->text();
    const QString euro = ui->TxtAnticipiE->text();
    const bool importi = !lire.isEmpty() && numero(lire) && numero(euro);
    sezione_->salva(conto, importi ? kl::Variant(kl::CDbl(kl::Variant(lire))) : kl::Variant::null(),
                    importi ? kl::Variant(kl::CDbl(kl::Variant(euro))) : kl::Variant::null());
    unload();
}

#include "moc_Sez3_4.cpp"
