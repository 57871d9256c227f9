#include "menu/windows/frmOpzioni.h"

#include "ui_frmOpzioni.h"

#include "core/Globals.h"
#include "core/windows/EmailField.h"
#include "menu/OpzioniUtente.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"

namespace {

// A check box's value as the original's: 0 clear, 1 ticked, 2 greyed; any
// other is refused (380, invalid property value).
void impostaValore(QCheckBox& casella, int valore) {
    switch (valore) {
    case 0: casella.setCheckState(Qt::Unchecked); return;
    case 1: casella.setCheckState(Qt::Checked); return;
    case 2: casella.setCheckState(Qt::PartiallyChecked); return;
    default: throw kl::AppError(380, QStringLiteral("Valore della proprietà non valido"), casella.objectName());
    }
}

int valore(const QCheckBox& casella) {
    switch (casella.checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::PartiallyChecked: return 2;
    case Qt::Checked: break;
    }
    return 1;
}

}  // namespace

frmOpzioni::frmOpzioni() : ui(std::make_unique<Ui::frmOpzioni>()) {
    ui->setupUi(this);
    const auto modificato = [this] { modificato_ = true; };
    on(ui->txtEmail, &QLineEdit::textChanged, modificato);
    on(ui->txtMioServ, &QLineEdit::textChanged, modificato);
    for (QCheckBox* casella : {ui->ckSottolinea, ui->ckAumenta, ui->ckCambia})
        on(casella, &QCheckBox::stateChanged, modificato);
    on(ui->cmdSalva, &QPushButton::clicked, [this] { SalvaOpzioni(); });
    on(ui->cmdAnnulla, &QPushButton::clicked, [this] { annulla(); });
}

frmOpzioni::~frmOpzioni() = default;

void frmOpzioni::onLoad() {
    setHelpContext(1200);
    const OpzioniUtente opzioni = LeggiOpzioniUtente();
    ui->txtEmail->setText(opzioni.email);
    impostaValore(*ui->ckSottolinea, opzioni.sottolinea);
    impostaValore(*ui->ckAumenta, opzioni.aumenta);
    impostaValore(*ui->ckCambia, opzioni.cambia);
    modificato_ = false;
}

void frmOpzioni::SalvaOpzioni() {
    ControllaEmailCampo(ui->txtEmail);
    if (!g_EmailValida) return;
    SalvaOpzioniUtente(
        {ui->txtEmail->text(), valore(*ui->ckSottolinea), valore(*ui->ckAumenta), valore(*ui->ckCambia)});
    modificato_ = false;
    unload();
}

void frmOpzioni::annulla() {
    if (modificato_) {
        const kl::Answer risposta = kl::MsgBox(QStringLiteral("Salvare le modifiche effettuate?"),
                                               kl::vbInformation + kl::vbYesNo, QStringLiteral("Salvataggio"));
        if (risposta == kl::Answer::Yes) {
            SalvaOpzioni();
            return;
        }
    }
    unload();
}

#include "moc_frmOpzioni.cpp"
