#include "selection/windows/Selezion.h"

#include "ui_Selezion.h"

#include "checklists/windows/frmCodiciCUP.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/IniProcedures.h"
#include "core/ReceiptsPathWindow.h"
#include "core/windows/Immagini.h"
#include "platform/base/Clock.h"
#include "platform/base/DoEvents.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/Dialogs.h"
#include "selection/ContextChoice.h"
#include "selection/ContextConfirmation.h"
#include "selection/FlatRateCifRealignment.h"
#include "selection/PeriodChecks.h"
#include "selection/windows/ScreenPointer.h"
#include "selection/windows/SituazioneCorsi.h"

#include <QCoreApplication>

namespace selezion_window {

// Positions a list on the first item that `corrisponde` accepts, on its
// first item when none does.
template <class Predicate>
void posiziona(QComboBox& lista, Predicate corrisponde) {
    for (int i = 0; i < lista.count(); ++i) {
        if (corrisponde(lista.itemText(i))) {
            lista.setCurrentIndex(i);
            return;
        }
    }
    if (lista.count() > 0) lista.setCurrentIndex(0);
}

// Empties the list and fills it, with the first item chosen.
void riempi(QComboBox& lista, const QStringList& voci) {
    const QSignalBlocker blocco(lista);
    lista.clear();
    lista.addItems(voci);
    if (!voci.isEmpty()) lista.setCurrentIndex(0);
}

}  // namespace selezion_window

Selezion::Selezion() : ui(std::make_unique<Ui::Selezion>()), inet_(new kl::HttpTransfer(this)) {
    ui->setupUi(this);
    inet_->setObjectName(QStringLiteral("Inet"));
    on(inet_, &kl::HttpTransfer::StateChanged, [this](int stato) { statoInet(stato); });
    on(ui->cmbAnnoGest, &QComboBox::activated, [this] { cmbAnnoGest_Click(); });
    on(ui->cmbDirett, &QComboBox::activated, [this] { cmbDirett_Click(); });
    on(ui->cmbNumPratica, &QComboBox::activated, [this] { cmbNumPratica_Click(); });
    on(ui->OptValuta_0, &QRadioButton::clicked, [this] { OptValuta_Click(0); });
    on(ui->OptValuta_1, &QRadioButton::clicked, [this] { OptValuta_Click(1); });
    on(ui->CmdSituazione, &QPushButton::clicked, [this] { CmdSituazione_Click(); });
    on(ui->cmdCUP, &QAbstractButton::clicked, [this] { cmdCUP_Click(); });
    on(ui->CmdVX7310, &QToolButton::clicked, [this] { CmdVX7310_Click(); });
    on(ui->cmdAiuto, &QToolButton::clicked, [] { MostraAiuto(1000); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { unload(); });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { CmdConfer_Click(); });
}

Selezion::~Selezion() { ImpostaSceltaSelezion(nullptr); }

void Selezion::mostraAttesa(bool visibile) {
    ui->Panel_Attesa->setVisible(visibile);
    ui->Panel_Attesa->repaint();
}

QString Selezion::cmbNumPratica() const { return ui->cmbNumPratica->currentText(); }
QString Selezion::cmbAnnoGest() const { return ui->cmbAnnoGest->currentText(); }
QString Selezion::cmbDirett() const { return ui->cmbDirett->currentText(); }

QString Selezion::EsistePeriodoSuccessivoSelez(int CodDiret, const QString& AnnGest, const QString& NumPratica,
                                               const QString& AnnoSolare, const QString& Quadrimestre) {
    return ::EsistePeriodoSuccessivoSelez(CodDiret, AnnGest, NumPratica, AnnoSolare, Quadrimestre);
}

void Selezion::RipristinaBackUpVX7310() { ::RipristinaBackUpVX7310(); }

void Selezion::onLoad() {
    setHelpContext(1000);
    ui->cmdAiuto->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgHelp"))));
    ui->CmdVX7310->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("ImgVX7310"))));
    g_PrimaAttivazioneAnagrafe = true;
    selezion_window::riempi(*ui->cmbAnnoSolare, AnniSolariSelezion(kl::clock().now().date().year()));
    selezion_window::riempi(*ui->cmbQuadrim, PeriodiSelezion());
    if (g_Valuta == QLatin1String("LIRE")) {
        ui->OptValuta_0->setChecked(true);
        OptValuta_Click(0);
    } else {
        ui->OptValuta_1->setChecked(true);
        OptValuta_Click(1);
    }
    CaricaAnniGestione();
    ImpostaSceltaSelezion(this);
}

void Selezion::onActivate() {
    repaint();
    if (!g_PrimaAttivazioneAnagrafe) return;
    g_PrimaAttivazioneAnagrafe = false;
    selezion_window::posiziona(*ui->cmbAnnoSolare, [](const QString& voce) { return voce == g_AnnoSolare; });
    selezion_window::posiziona(*ui->cmbQuadrim, [](const QString& voce) { return voce.left(1) == g_Quadrimestre; });
    selezion_window::posiziona(*ui->cmbAnnoGest, [](const QString& voce) { return voce == g_AnnGest; });
    cmbAnnoGest_Click();
    const QString codice = QString::number(g_CodDiret).trimmed();
    selezion_window::posiziona(*ui->cmbDirett,
                               [&codice](const QString& voce) { return voce.left(2).trimmed() == codice; });
    cmbDirett_Click();
    selezion_window::posiziona(*ui->cmbNumPratica, [](const QString& voce) { return voce == g_NumPratica; });
    cmbNumPratica_Click();
    ui->LblDet->setText(g_NumDetermina);
    ui->lblDataDet->setText(g_DataDetermina);
    ui->LblNumProt->setText(g_NumProtAtto);
}

void Selezion::onUnload(bool& cancel) {
    (void)cancel;
    ImpostaSceltaSelezion(nullptr);
}

void Selezion::CaricaAnniGestione() {
    selezion_window::riempi(*ui->cmbAnnoGest, AnniGestioneSelezion());
    cmbAnnoGest_Click();
}

void Selezion::CaricaDirettive() {
    selezion_window::riempi(*ui->cmbDirett, DirettiveSelezion(ui->cmbAnnoGest->currentText()));
    cmbDirett_Click();
}

void Selezion::CaricaPratiche() {
    const SceltaContesto scelta{ui->cmbAnnoGest->currentText(), ui->cmbDirett->currentText(), {}, {}, {}};
    selezion_window::riempi(*ui->cmbNumPratica, PraticheSelezion(scelta.annoGest, scelta.codiceDirettiva()));
    cmbNumPratica_Click();
}

void Selezion::MostraDeterminaPratica() {
    const SceltaContesto scelta{ui->cmbAnnoGest->currentText(),
                                ui->cmbDirett->currentText(),
                                ui->cmbNumPratica->currentText(),
                                {},
                                {}};
    const DeterminaPratica determina =
        LeggiDeterminaPratica(scelta.annoGest, scelta.codiceDirettiva(), scelta.numPratica);
    ui->LblDet->setText(determina.numDetermina);
    ui->lblDataDet->setText(determina.dataDetermina);
    ui->LblNumProt->setText(determina.numProtAtto);
    ui->lblDataProtAtto->setText(determina.dataProtAtto);
}

void Selezion::MostraPeriodo(bool visibile) {
    for (QWidget* controllo : std::initializer_list<QWidget*>{ui->Label7, ui->Label12, ui->cmbAnnoSolare, ui->Label8,
                                                              ui->cmbQuadrim, ui->CmdSituazione})
        controllo->setVisible(visibile);
}

void Selezion::cmbAnnoGest_Click() { CaricaDirettive(); }

void Selezion::cmbDirett_Click() {
    const QString testo = ui->cmbDirett->currentText();
    ui->cmbDirett->setToolTip(testo);
    if (testo.isEmpty()) {
        ui->Label14->clear();
    } else if (const auto nota = NotaChiusuraDirettiva(testo.left(2).trimmed(), ui->cmbAnnoGest->currentText())) {
        ui->Label14->setText(*nota);
        MostraPeriodo(true);
    }
    CaricaPratiche();
}

void Selezion::cmbNumPratica_Click() { MostraDeterminaPratica(); }

void Selezion::OptValuta_Click(int indice) { g_Valuta = indice == 0 ? QStringLiteral("LIRE") : QStringLiteral("EURO"); }

// The project codes of the dossier shown, before the choice is confirmed.
void Selezion::cmdCUP_Click() {
    g_NumPraticaCUP = ui->cmbNumPratica->currentText();
    g_CodDiretCUP = ui->cmbDirett->currentText().left(2).trimmed();
    g_AnnGestCUP = ui->cmbAnnoGest->currentText();
    frmCodiciCUP::instance().showModal();
}

void Selezion::CmdSituazione_Click() {
    if (!PeriodoMinimoAmmesso(ui->cmbAnnoSolare->currentText(), ui->cmbQuadrim->currentText().left(1))) {
        kl::MsgBox(QStringLiteral("Anno Solare e Quadrimestre non compatibili. Non sono ammessi periodi inferiori al "
                                  "3° quadrimestre 2000."),
                   kl::vbCritical);
        return;
    }
    PuntatoreClessidra();
    kl::DoEvents();
    g_ChiamanteSituazioneCorsi = QStringLiteral("SELEZION");
    SituazioneCorsi::instance().showModal();
}

void Selezion::CmdVX7310_Click() {
    g_Provenienza = QStringLiteral("Selezion");
    MostraFinestraPercorsoVX7310();
    if (LeggiINI(QStringLiteral("DATABASE ESTERNI"), QStringLiteral("MDB_VX7310")) != g_PathMdbVX7310)
        VerificaBaseDatiVX7310(g_PathMdbVX7310);
}

void Selezion::CmdConfer_Click() {
    SceltaContesto scelta{ui->cmbAnnoGest->currentText(), ui->cmbDirett->currentText(),
                          ui->cmbNumPratica->currentText(), ui->cmbAnnoSolare->currentText(),
                          ui->cmbQuadrim->currentText()};
    const QString annoScelto = scelta.annoSolare;
    const EsitoConferma esito = ConfermaContestoSelezion(scelta, *this);
    if (scelta.annoSolare != annoScelto) {
        const int indice = ui->cmbAnnoSolare->findText(scelta.annoSolare);
        if (indice >= 0) ui->cmbAnnoSolare->setCurrentIndex(indice);
    }
    if (esito == EsitoConferma::Conclusa) unload();
}

void Selezion::statoInet(int stato) {
    OpzioniStato opzioni;
    opzioni.etichettaStato = [this](const QString& testo) {
        ui->Panel_Attesa->setText(testo);
        ui->Panel_Attesa->repaint();
    };
    GestisciStatoTrasferimento(stato, *inet_, statoTrasferimento(), opzioni);
}

#include "moc_Selezion.cpp"
