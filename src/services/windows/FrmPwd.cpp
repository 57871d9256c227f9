#include "services/windows/FrmPwd.h"

#include "ui_FrmPwd.h"

#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/windows/EmailField.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/EndProgram.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/Dialogs.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>

namespace frm_pwd {

const QString kApplicazione = QStringLiteral("FP");
const QString kSezione = QStringLiteral("Viduv Koral55");
const QString kChiave = QStringLiteral("E-Mail");

// The help topic of a caller tag; 0 for a tag the window does not know.
int argomentoAiuto(const QString& chiamante) {
    if (chiamante == QLatin1String("FrmListPrat_PrimaVolta")) return 3300;
    if (chiamante == QLatin1String("FrmListPrat_Aggiornamento")) return 20300;
    if (chiamante == QLatin1String("FrmRendiconti_PrimaVolta")) return 21500;
    if (chiamante == QLatin1String("FrmRendiconti_Aggiornamento")) return 21400;
    return 0;
}

// A whole number that fits an operator code; nullopt otherwise.
std::optional<qint32> codiceOperatore(const QString& testo) {
    static const QRegularExpression cifre(QStringLiteral("^[0-9]{1,9}$"));
    if (!cifre.match(testo).hasMatch()) return std::nullopt;
    return testo.toInt();
}

}  // namespace frm_pwd

FrmPwd::FrmPwd() : ui(std::make_unique<Ui::FrmPwd>()) {
    ui->setupUi(this);
    // A borderless panel: no title bar to close it by.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    on(ui->cmdConferma, &QPushButton::clicked, [this] { cmdConferma_Click(); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] {
        g_PasswordServizi.clear();
        g_Email.clear();
        unload();
    });
    on(ui->TxtPwd, &QLineEdit::returnPressed, [this] { ui->cmdConferma->click(); });
    ApplicaFiltroTasti(ui->txtGRupo, FiltraCarattereDescrittivo);
    for (QLineEdit* casella : {ui->txtOperatore, ui->txtGRupo, ui->TxtOper, ui->txtEmail, ui->TxtPwd})
        casella->installEventFilter(this);
}

FrmPwd::~FrmPwd() {
    // The boxes outlive ui while the window is destroyed: no event may reach
    // the filter then.
    for (QLineEdit* casella : {ui->txtOperatore, ui->txtGRupo, ui->TxtOper, ui->txtEmail, ui->TxtPwd})
        casella->removeEventFilter(this);
}

void FrmPwd::onLoad() {
    ui->cmdConferma->setIcon(Immagini::instance().immagine(QStringLiteral("ImgConferma")));
    ui->CmdEsci->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
    const int aiuto = frm_pwd::argomentoAiuto(g_FormChiamante);
    if (aiuto == 0) {
        kl::MsgBox(QStringLiteral("ANOMALIA: impossibile determinare form chiamante FrmPwd."), kl::vbCritical,
                   QStringLiteral("ERRORE"));
        kl::EndProgram();
    }
    setHelpContext(aiuto);
    ui->txtEmail->setText(kl::GetSetting(frm_pwd::kApplicazione, frm_pwd::kSezione, frm_pwd::kChiave));
    if (!g_GrupOpe.isEmpty()) {
        ui->TxtOper->setEnabled(false);
        ui->txtGRupo->setEnabled(false);
        ui->txtOperatore->setText(g_GrupOpe + QStringLiteral(" - ") + QString::number(g_Operatore) +
                                  QStringLiteral(" - ") + g_DenominazioneOperatore);
    } else {
        // The group and code boxes take the display's place on its row.
        ui->txtOperatore->setVisible(false);
        ui->Label2->setText(QStringLiteral("Gruppo:"));
        for (QWidget* c : {static_cast<QWidget*>(ui->txtGRupo), static_cast<QWidget*>(ui->Label5),
                           static_cast<QWidget*>(ui->TxtOper)})
            c->setVisible(true);
    }
    // The window opens where the user types first: the password, or the
    // group when no operator is known yet (the operator display takes no
    // typing).
    (g_GrupOpe.isEmpty() ? ui->txtGRupo : ui->TxtPwd)->setFocus();
}

bool FrmPwd::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape &&
        oggetto != ui->txtOperatore) {
        handle([this] { rinuncia(); });
        return true;
    }
    // The window asks for Enter to go on, which only the password box
    // takes: Enter elsewhere moves there, and says what is missing when
    // the password is still empty.
    if (evento->type() == QEvent::KeyPress && oggetto != ui->TxtPwd) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            handle([this] { invioFuoriPassword(); });
            return true;
        }
    }
    if (oggetto == ui->txtEmail && evento->type() == QEvent::FocusOut) {
        // Focus taken by another window (a message box) is not the user
        // leaving the box.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && !isUnloaded())
            handle([this] {
                ControllaEmailCampo(ui->txtEmail);
                indirizzoRifiutato_ = !g_EmailValida;
            });
    }
    return kl::Window::eventFilter(oggetto, evento);
}

void FrmPwd::invioFuoriPassword() {
    // Leaving the address box checks it: a refused address is the one
    // message the key gives.
    indirizzoRifiutato_ = false;
    ui->TxtPwd->setFocus();
    if (indirizzoRifiutato_) return;
    if (ui->TxtPwd->text().isEmpty())
        kl::MsgBox(QStringLiteral("Digitare la password e premere INVIO per continuare."), kl::vbExclamation,
                   QStringLiteral("Password"));
}

void FrmPwd::rinuncia() {
    g_PasswordServizi.clear();
    g_Email.clear();
    kl::MsgBox(QStringLiteral("E' impossibile continuare."), kl::vbCritical, QStringLiteral("FRMPWD"));
    unload();
}

void FrmPwd::cmdConferma_Click() {
    if (g_GrupOpe.isEmpty()) {
        const QString codice = ui->TxtOper->text().trimmed();
        std::optional<qint32> operatore = 0;
        if (!codice.isEmpty()) operatore = frm_pwd::codiceOperatore(codice);
        if (!operatore) {
            kl::MsgBox(QStringLiteral("Il codice dell'operatore deve essere un numero intero."), kl::vbExclamation,
                       QStringLiteral("Operatore"));
            ui->TxtOper->setFocus();
            return;
        }
        g_GrupOpe = ui->txtGRupo->text().trimmed();
        g_Operatore = *operatore;
    }
    g_PasswordServizi = ui->TxtPwd->text().toUpper();
    kl::SaveSetting(frm_pwd::kApplicazione, frm_pwd::kSezione, frm_pwd::kChiave, ui->txtEmail->text());
    g_Email = ui->txtEmail->text();
    unload();
}

#include "moc_FrmPwd.cpp"
