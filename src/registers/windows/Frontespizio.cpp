#include "registers/windows/Frontespizio.h"

#include "ui_Frontespizio.h"

#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/KeyFilters.h"
#include "core/windows/EmailField.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "registers/windows/TabComu.h"
#include "services/ServiceProtocol.h"

#include <QIcon>

namespace frontespizio_window {

constexpr int kAiuto = 20600;

void mostraErrore(const QString& dove, const kl::AppError& e) {
    kl::logError(e, dove);
    kl::MsgBox(dove + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical, QStringLiteral("RENDICONTI"));
}

}  // namespace frontespizio_window

Frontespizio::Frontespizio() : ui(std::make_unique<Ui::Frontespizio>()) {
    ui->setupUi(this);
    for (int i = 0; i < 2; ++i) {
        for (const char* nome : {"txtCAP", "txtPref", "txtPrefFax"})
            ApplicaFiltroTasti(control(QLatin1String(nome), i), FiltraCarattereNumerico);
        for (const char* nome : {"txtTel", "txtFax"})
            ApplicaFiltroTasti(control(QLatin1String(nome), i), FiltraCarattereIntero);
        for (const char* nome : {"txtIndir", "TxtPersona"})
            ApplicaFiltroTasti(control(QLatin1String(nome), i), FiltraCarattereDescrittivoNoInvioMaiuscolo);
    }
    on(ui->ChkCoincidono, &QCheckBox::toggled, [this] { ChkCoincidono_Click(); });
    on(ui->cmdComune, &QPushButton::clicked, [this] { cmdComune_Click(); });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { CmdConfer_Click(); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { unload(); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(frontespizio_window::kAiuto); });
}

Frontespizio::~Frontespizio() = default;

void Frontespizio::onLoad() {
    setHelpContext(frontespizio_window::kAiuto);
    const Immagini& immagini = Immagini::instance();
    ui->cmdAiuto->setIcon(QIcon(immagini.immagine(QStringLiteral("imgHelp"))));
    ui->cmdAiuto->setEnabled(true);
    ui->CmdConfer->setIcon(QIcon(immagini.immagine(QStringLiteral("ImgConferma"))));
    ui->CmdAnnul->setIcon(QIcon(immagini.immagine(QStringLiteral("ImgAnnulla"))));
    try {
        riga_ = g_dbKL5500->openRecordset(SqlRendicontoPratica(), kl::RecordsetType::Dynaset);
        CaricaDati();
        ui->ChkCoincidono->setChecked(SediCoincidenti(*riga_));
        ChkCoincidono_Click();
        blocco_ = RegolaBloccoFrontespizio();
        if (blocco_ == BloccoFrontespizio::Trasmesso) ui->LblMsg->show();
        const QString messaggio = MessaggioBloccoFrontespizio(blocco_);
        if (!messaggio.isEmpty())
            kl::MsgBox(messaggio, kl::vbInformation, QStringLiteral("Modifica dati non consentita."));
        if (blocco_ != BloccoFrontespizio::Nessuno) {
            ui->PanFrontespizio_0->setEnabled(false);
            ui->PanFrontespizio_1->setEnabled(false);
            ui->CmdConfer->setEnabled(false);
            ui->CmdConfer->setIcon(QIcon(immagini.immagine(QStringLiteral("ImgConfermaDis"))));
        }
    } catch (const kl::AppError& e) {
        frontespizio_window::mostraErrore(QStringLiteral("Frontespizio(load)"), e);
    }
}

void Frontespizio::onUnload(bool& /*cancel*/) { riga_.reset(); }

// A failure leaves the boxes already filled as they are; the loading goes
// on with the flag and the lock rule.
void Frontespizio::CaricaDati() {
    try {
        if (riga_->eof()) throw kl::AppError(3021, kl::dbErrorDescription(kl::dberr::NoCurrentRecord));
        mostraSede(0, SedeLegale(*g_dbKL5500, *riga_));
        mostraSede(1, SedeAmministrativa(*g_dbKL5500, *riga_));
        mostraComune(0);
        mostraComune(1);
    } catch (const kl::AppError& e) {
        frontespizio_window::mostraErrore(QStringLiteral("Frontespizio(CaricaDati)"), e);
    }
}

void Frontespizio::mostraSede(int i, const SedeFrontespizio& s) {
    control<QLabel>(QStringLiteral("lblCodIstat"), i)->setText(s.codComune);
    control<QLineEdit>(QStringLiteral("txtCAP"), i)->setText(s.cap);
    control<QLineEdit>(QStringLiteral("txtIndir"), i)->setText(s.indirizzo);
    control<QLineEdit>(QStringLiteral("txtTel"), i)->setText(s.telefono);
    control<QLineEdit>(QStringLiteral("txtFax"), i)->setText(s.fax);
    control<QLineEdit>(QStringLiteral("TxtPersona"), i)->setText(s.persona);
    control<QLineEdit>(QStringLiteral("txtEmail"), i)->setText(s.email);
}

void Frontespizio::mostraComune(int i) {
    const ComuneSede comune = ComuneDellaSede(*g_dbKL5500, control<QLabel>(QStringLiteral("lblCodIstat"), i)->text());
    control<QLabel>(QStringLiteral("LblComune"), i)->setText(comune.denominazione);
    control<QLabel>(QStringLiteral("lblProv"), i)->setText(comune.prov);
}

DatiFrontespizio Frontespizio::Dati() const {
    DatiFrontespizio d;
    for (int i = 0; i < 2; ++i) {
        SedeFrontespizio& s = i == 0 ? d.legale : d.amministrativa;
        s.codComune = control<QLabel>(QStringLiteral("lblCodIstat"), i)->text();
        s.cap = control<QLineEdit>(QStringLiteral("txtCAP"), i)->text();
        s.indirizzo = control<QLineEdit>(QStringLiteral("txtIndir"), i)->text();
        s.telefono = control<QLineEdit>(QStringLiteral("txtTel"), i)->text();
        s.fax = control<QLineEdit>(QStringLiteral("txtFax"), i)->text();
        s.persona = control<QLineEdit>(QStringLiteral("TxtPersona"), i)->text();
        s.email = control<QLineEdit>(QStringLiteral("txtEmail"), i)->text();
    }
    d.coincidono = ui->ChkCoincidono->isChecked();
    return d;
}

// Ticked, the administrative seat's tab is closed; its boxes keep what
// they hold.
void Frontespizio::ChkCoincidono_Click() { ui->Pannello->setTabEnabled(1, !ui->ChkCoincidono->isChecked()); }

void Frontespizio::cmdComune_Click() {
    PuntatoreAttesa();
    g_ComuneScelto = {};
    TabComu::instance().showModal();
    PuntatoreNormale();
    if (g_ComuneScelto.CodComune.isEmpty()) return;
    ui->LblComune_1->setText(g_ComuneScelto.Denominazione);
    ui->lblCodIstat_1->setText(g_ComuneScelto.CodComune);
    ui->txtCAP_1->setText(g_ComuneScelto.Cap);
    ui->lblProv_1->setText(g_ComuneScelto.Prov);
    ui->txtIndir_1->setFocus();
}

bool Frontespizio::ControllaDatiFrontespizio() {
    const DatiFrontespizio d = Dati();
    if (const auto errore = VerificaDatiFrontespizio(d)) {
        kl::MsgBox(errore->messaggio, kl::vbCritical, QStringLiteral("Verifica dati"));
        ui->Pannello->setCurrentIndex(errore->sede);
        control(errore->campo == CampoFrontespizio::Telefono ? QStringLiteral("txtTel") : QStringLiteral("TxtPersona"),
                errore->sede)
            ->setFocus();
        return false;
    }
    for (int i = 0; i < (d.coincidono ? 1 : 2); ++i) {
        auto* email = control<QLineEdit>(QStringLiteral("txtEmail"), i);
        if (email->text().trimmed().isEmpty()) continue;
        ControllaEmailCampo(email);
        if (!g_EmailValida) {
            ui->Pannello->setCurrentIndex(i);
            email->setFocus();
            return false;
        }
    }
    return true;
}

// One row written; a refusal of the database leaves the window open and
// the row as it was.
void Frontespizio::CmdConfer_Click() {
    if (!ControllaDatiFrontespizio()) return;
    try {
        if (LeggiDataRichiestaRevisore(g_NumPratica) &&
            kl::MsgBox(DomandaBloccoFrontespizio(g_NumPratica), kl::vbYesNo + kl::vbInformation, QString()) !=
                kl::Answer::Yes)
            return;
        riga_->edit();
        ScriviFrontespizio(*riga_, Dati());
        riga_->update();
    } catch (const kl::AppError& e) {
        if (riga_ && riga_->editMode() != kl::EditMode::None) riga_->cancelUpdate();
        kl::logError(e, QStringLiteral("Frontespizio"));
        kl::MsgBox(QStringLiteral("Frontespizio - ") + e.numberAndDescription(), kl::vbCritical);
        return;
    }
    unload();
}

#include "moc_Frontespizio.cpp"
