#include "menu/windows/Main.h"

#include "ui_Main.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "import/windows/Importa.h"
#include "menu/DeclarationChecks.h"
#include "menu/FinalReportCommand.h"
#include "menu/PrintCommand.h"
#include "menu/TransmissionCommand.h"
#include "menu/ExitCopy.h"
#include "menu/LogoFit.h"
#include "menu/MenuTexts.h"
#include "menu/OpzioniUtente.h"
#include "menu/RedownloadLists.h"
#include "menu/windows/Immagini.h"
#include "menu/windows/ImmaginiProv.h"
#include "menu/windows/NotaInformativaDPS.h"
#include "menu/windows/PathVX7310.h"
#include "menu/windows/VisCorsi.h"
#include "menu/windows/frmOpzioni.h"
#include "platform/base/DoEvents.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/Twips.h"
#include "rendiconto/windows/FrmRendiconti.h"
#include "selection/windows/SelCorso.h"
#include "selection/windows/Selezion.h"
#include "selection/windows/frmFlagAgg.h"
#include "services/windows/FrmAggTabDecod.h"
#include "services/windows/FrmListPrat.h"
#include "services/ServiceProtocol.h"
#include "services/VersionCheck.h"
#include "transmission/windows/StCertSp.h"
#include "transmission/windows/Trasmis.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScopeGuard>

namespace main_menu {

// Labels the hover effect leaves alone, and the picture holders that are
// labels here but pictures in the menu's design.
const QSet<QString> kRisparmiate{"Label1", "Label3",   "Label4", "Label5", "Label6",
                                 "Label7", "lblGrOpe", "lblOpe", "Image1", "imgProv"};

const QColor kBlu(0x00, 0x00, 0xFF);
const QColor kRosso(0xFF, 0x00, 0x00);

void impostaColore(QLabel& etichetta, const QColor& colore) {
    QPalette p = etichetta.palette();
    p.setColor(QPalette::Active, QPalette::WindowText, colore);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colore);
    etichetta.setPalette(p);
}

}  // namespace main_menu

Main::Main() : ui(std::make_unique<Ui::Main>()), inet_(new kl::HttpTransfer(this)) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    inet_->setObjectName(QStringLiteral("Inet"));
    for (QLabel* etichetta : {ui->Label1, ui->Label3, ui->LblNumPrat, ui->lblProvPratica}) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(9.75);
        f.setBold(true);
        etichetta->setFont(f);
    }
    on(inet_, &kl::HttpTransfer::StateChanged, [this](int stato) { statoInet(stato); });

    collegaComando(ui->cmdHelp, ui->lblHelp, [] { MostraAiuto(20000); });
    collegaComando(ui->cmdOpzioni, ui->lblOpzioni, [this] {
        frmOpzioni::instance().showModal();
        QFont f = ui->lblOpzioni->font();
        f.setUnderline(false);
        f.setPointSize(9);
        f.setBold(false);
        ui->lblOpzioni->setFont(f);
        main_menu::impostaColore(*ui->lblOpzioni, main_menu::kBlu);
    });
    // LabelVX7310 has no click of its own.
    collegaComando(ui->CmdVX7310, nullptr, [] {
        g_Provenienza = QStringLiteral("IMPOSTA DA MAIN");
        PathVX7310::instance().showModal();
    });
    collegaComando(ui->cmdSelezion, ui->LblSelezion, [] { Selezion::instance().showModal(); });
    collegaComando(ui->CmdEsci, ui->lblEsci, [this] { unload(); });
    collegaComandiUtilita();
    // The version check reports to the user by itself; its result is not used.
    collegaComando(ui->cmdInfo, nullptr, [this] {
        if (kl::MsgBox(QStringLiteral("Confermando l'operazione verrà effettuata la verifica della versione "
                                      "dell'applicativo.\r\n(è necessario che la connessione ad internet sia stata "
                                      "attivata.)"),
                       kl::vbYesNo, QStringLiteral("Controllo Versione")) == kl::Answer::Yes)
            ControllaVersioneApplicativo(*this);
    });
    collegaComando(ui->CmdScarica, ui->lblScarica, [this] { ComandoScarica(passiScarico()); });
    collegaComando(ui->cmdDichiar, ui->LblDichiar, [] {
        if (ControlliComandoDichiarazione()) SelCorso::instance().showModal();
    });
    // A check that fails unexpectedly leaves no wait panel or busy pointer
    // on the menu behind its error message.
    const auto conControlli = [this](void (*comando)(FinestraServizi&, const FinestreComando&),
                                     std::function<void()> apri) {
        return [this, comando, apri = std::move(apri)] {
            try {
                comando(*this, finestreComando(apri));
            } catch (...) {
                mostraAttesa(false);
                PuntatoreNormale();
                throw;
            }
        };
    };
    collegaComando(ui->cmdStampa, ui->LblStampa, conControlli(ComandoStampa, [] { StCertSp::instance().showModal(); }));
    collegaComando(ui->cmdInvia, ui->lblInvia, conControlli(ComandoInvia, [] { Trasmis::instance().showModal(); }));
    collegaComando(ui->CmdRendiconto, ui->LblRendiconto,
                   conControlli(ComandoRendiconto, [] { FrmRendiconti::instance().showModal(); }));
    collegaComando(ui->cmdImporta, ui->lblImporta, [] { Importa::instance().showModal(); });

    const QList<QPair<QPushButton*, QLabel*>> coppie{{ui->cmdSelezion, ui->LblSelezion},
                                                     {ui->cmdImporta, ui->lblImporta},
                                                     {ui->cmdDichiar, ui->LblDichiar},
                                                     {ui->CmdScarica, ui->lblScarica},
                                                     {ui->cmdInvia, ui->lblInvia},
                                                     {ui->cmdStampa, ui->LblStampa},
                                                     {ui->CmdRendiconto, ui->LblRendiconto},
                                                     {ui->cmdBackup, ui->LblBackup},
                                                     {ui->cmdHelp, ui->lblHelp},
                                                     {ui->cmdOpzioni, ui->lblOpzioni},
                                                     {ui->cmdMailHelp, ui->lblMailHelp},
                                                     {ui->CmdVX7310, ui->LabelVX7310},
                                                     {ui->CmdEsci, ui->lblEsci}};
    for (const auto& [pulsante, etichetta] : coppie) etichettaDi_.insert(pulsante, etichetta->objectName());
    for (QWidget* sfondo : std::initializer_list<QWidget*>{this, ui->Frame2, ui->Label7})
        etichettaDi_.insert(sfondo, QStringLiteral("XX"));
    for (auto it = etichettaDi_.cbegin(); it != etichettaDi_.cend(); ++it) {
        auto* widget = static_cast<QWidget*>(it.key());
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
}

Main::~Main() = default;

void Main::collegaComando(QPushButton* pulsante, QLabel* etichetta, std::function<void()> azione) {
    on(pulsante, &QPushButton::clicked, [this, azione = std::move(azione)] { eseguiComando(azione); });
    if (!etichetta) return;
    comandoDi_.insert(etichetta, pulsante);
    etichetta->installEventFilter(this);
}

void Main::eseguiComando(const std::function<void()>& azione) {
    if (comandi_.any()) {
        comandoInCorso();
        return;
    }
    setCursor(Qt::WaitCursor);
    const auto puntatore = qScopeGuard([this] { unsetCursor(); });
    comandi_.run(azione);
}

void Main::comandoInCorso() {
    kl::MsgBox(QStringLiteral("E' ancora in corso l'operazione avviata in precedenza.\r\nAttenderne la conclusione "
                              "prima di avviare un altro comando."),
               kl::vbExclamation, QStringLiteral("Operazione in corso"));
}

void Main::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if (!comandi_.any() || (mode != kl::UnloadMode::FormControlMenu && mode != kl::UnloadMode::FormMdiForm)) return;
    cancel = true;
    comandoInCorso();
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && etichettaDi_.contains(watched)) {
        const QString nome = etichettaDi_.value(watched);
        kl::guarded([this, nome] { EvidenziaEtichetta(nome); });
        // A button's move does not reach the window behind it, which would
        // take the highlight away again.
        if (qobject_cast<QPushButton*>(watched) && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            return true;
    } else if (event->type() == QEvent::MouseButtonRelease && comandoDi_.contains(watched)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPushButton* pulsante = comandoDi_.value(watched);
        if (mouse->button() == Qt::LeftButton && pulsante->isEnabled()) pulsante->click();
        return true;
    }
    return kl::Form<Main>::eventFilter(watched, event);
}

void Main::onLoad() {
    ui->Panel_Attesa->hide();
    kl::DoEvents();
    primaAttivazione_ = true;
    setHelpContext(20000);
    const bool debug = kl::rawCommandLine() == QLatin1String("DEBUG");
    ui->cmdCancellaDatiPratiche->setVisible(debug);
    ui->cmdUnificaBasiDatiMorvelli->setVisible(debug);

    const Immagini& immagini = Immagini::instance();
    const QList<QPair<QPushButton*, const char*>> figure{{ui->cmdSelezion, "imgSelezion"},
                                                         {ui->cmdImporta, "imgImporta"},
                                                         {ui->cmdDichiar, "ImgDichiar"},
                                                         {ui->cmdStampa, "imgStampa"},
                                                         {ui->cmdInvia, "imgMail"},
                                                         {ui->cmdBackup, "imgBackup"},
                                                         {ui->cmdHelp, "imgHelp"},
                                                         {ui->CmdEsci, "imgExit"},
                                                         {ui->CmdVX7310, "ImgVX7310"},
                                                         // The pictures these commands are built with.
                                                         {ui->cmdOpzioni, "imgOpzioni"},
                                                         {ui->cmdMailHelp, "imgMailHelp"},
                                                         {ui->CmdScarica, "imgScarica"},
                                                         {ui->CmdRendiconto, "imgRendiconto"},
                                                         {ui->cmdInfo, "imgInfo"},
                                                         // The DEBUG maintenance commands, which have no
                                                         // caption beside them: a picture and a tooltip.
                                                         {ui->cmdCancellaDatiPratiche, "imgCance"},
                                                         {ui->cmdUnificaBasiDatiMorvelli, "ImgVX7310"}};
    for (const auto& [pulsante, nome] : figure) pulsante->setIcon(immagini.immagine(QLatin1String(nome)));
    ui->Image1->setPixmap(immagini.immagine(QStringLiteral("Image1")));
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    sfondo.setBrush(QPalette::Window, QBrush(immagini.immagine(QStringLiteral("imgSfondoMain"))));
    setPalette(sfondo);

    setWindowTitle(TitoloMenu());

    const OpzioniUtente opzioni = LeggiOpzioniUtente();
    g_OptSottolinea = opzioni.sottolinea != 0;
    g_OptAumenta = opzioni.aumenta != 0;
    g_OptCambia = opzioni.cambia != 0;
}

void Main::mostraOperatore() {
    ui->lblGrOpe->setText(g_GrupOpe);
    ui->lblOpe->setText(QString::number(g_Operatore));
    repaint();
    if (g_DenominazioneOperatore.size() <= 45) {
        ui->lblDenOpe->setText(g_DenominazioneOperatore);
        ui->lblDenOpe->setToolTip(QString());
    } else {
        ui->lblDenOpe->setText(g_DenominazioneOperatore.left(42) + QStringLiteral("..."));
        ui->lblDenOpe->setToolTip(g_DenominazioneOperatore);
    }
}

void Main::posizionaLogo() {
    if (g_ProvPratica.isEmpty() || g_ProvPratica == QLatin1String("RV") ||
        !ImmaginiProv::instance().contiene(g_ProvPratica)) {
        ui->imgProv->hide();
        return;
    }
    const QPixmap logo = ImmaginiProv::instance().logo(g_ProvPratica);
    const PosizioneLogo p = AdattaLogo(kl::pixelsToTwipsX(logo.width()), kl::pixelsToTwipsY(logo.height()));
    moveInTwips(*ui->imgProv, p.left, p.top, p.width, p.height);
    ui->imgProv->setPixmap(logo);
    ui->imgProv->show();
}

void Main::onActivate() {
    if (primaAttivazione_) {
        mostraOperatore();
        const PraticheDaRiscaricare pratiche = LeggiPraticheDaRiscaricare();
        riscaricoNecessario_ = pratiche.necessario;
        elencoPraticheDaRiscaricare_ = pratiche.elenco;
    }
    posizionaLogo();
    ui->LblNumPrat->setText(g_NumPratica);
    const bool senzaProvincia = g_ProvPratica.isEmpty() || g_ProvPratica == QLatin1String("RV");
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Shape1, ui->Label3, ui->lblProvPratica})
        w->setVisible(!senzaProvincia);
    if (!senzaProvincia) ui->lblProvPratica->setText(g_ProvPratica);
    if (g_CaricamentoInizialeEseguito && primaAttivazione_) MostraAiuto(20000);
    if (g_Decentrato == QLatin1String("M") || g_Decentrato == QLatin1String("P")) AbilitaComandiDichiarazione();
    if (g_MostraNotaAggiornamento) {
        g_MostraNotaAggiornamento = false;
        if (riscaricoNecessario_)
            kl::MsgBox(NotaAggiornamento(true), kl::vbInformation, QStringLiteral("KL5500"));
        else if (!(g_CaricamentoInizialeEseguito && primaAttivazione_))
            kl::MsgBox(NotaAggiornamento(false), kl::vbInformation, QStringLiteral("KL5500"));
    }
    primaAttivazione_ = false;
    if (riscaricoNecessario_) {
        riscaricoNecessario_ = false;
        kl::MsgBox(elencoPraticheDaRiscaricare_, kl::vbInformation, QStringLiteral("KL5500"));
    }
}

// The four declaration commands take their normal pictures.
void Main::AbilitaComandiDichiarazione() {
    const Immagini& immagini = Immagini::instance();
    ui->cmdImporta->setIcon(immagini.immagine(QStringLiteral("imgImporta")));
    ui->cmdDichiar->setIcon(immagini.immagine(QStringLiteral("ImgDichiar")));
    ui->cmdStampa->setIcon(immagini.immagine(QStringLiteral("imgStampa")));
    ui->cmdInvia->setIcon(immagini.immagine(QStringLiteral("imgMail")));
}

void Main::EvidenziaEtichetta(const QString& nome) {
    if (!g_OptCambia && !g_OptAumenta && !g_OptSottolinea) return;
    for (QLabel* etichetta : findChildren<QLabel*>()) {
        if (main_menu::kRisparmiate.contains(etichetta->objectName())) continue;
        const bool evidenziata = etichetta->objectName() == nome;
        if (g_OptCambia) main_menu::impostaColore(*etichetta, evidenziata ? main_menu::kRosso : main_menu::kBlu);
        QFont f = etichetta->font();
        if (g_OptAumenta) f.setBold(evidenziata);
        if (g_OptSottolinea) f.setUnderline(evidenziata);
        etichetta->setFont(f);
    }
}

PassiScarico Main::passiScarico() {
    PassiScarico passi;
    passi.controllaVersione = [this] { return ControllaVersioneApplicativo(*this); };
    passi.scegliScarico = [] { frmFlagAgg::instance().showModal(); };
    passi.listaPratiche = [] { FrmListPrat::instance().showModal(); };
    passi.tabelleDecodifica = [] { return FrmAggTabDecod::instance().scarica(); };
    passi.scaricaChiusura = [this] { ScaricaDPSChiusura(*this, copieChiusura_); };
    return passi;
}

FinestreComando Main::finestreComando(std::function<void()> apri) {
    FinestreComando finestre;
    finestre.attesa = [this](const QString& didascalia) {
        ui->Panel_Attesa->setTitle(didascalia);
        mostraAttesa(true);
        if (!QGuiApplication::overrideCursor()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        kl::DoEvents();
        ui->ProgressBar1->setValue(0);
        ui->ProgressBar1->setMinimum(0);
    };
    finestre.fineAttesa = [this] {
        mostraAttesa(false);
        PuntatoreNormale();
        kl::DoEvents();
    };
    finestre.notaInformativa = [] { NotaInformativaDPS::instance().showModal(); };
    finestre.anomalie = [] { VisCorsi::instance().showModal(); };
    finestre.apri = std::move(apri);
    finestre.scarica = [this] { ComandoScarica(passiScarico()); };
    return finestre;
}

void Main::statoInet(int stato) { GestisciStatoTrasferimento(stato, *inet_, statoTrasferimento()); }

void Main::mostraAttesa(bool visibile) {
    ui->Panel_Attesa->setVisible(visibile);
    ui->Panel_Attesa->repaint();
}

void Main::onUnload(bool& cancel) {
    (void)cancel;
    if (Immagini::isLoaded()) Immagini::instance().unload();
    if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    CopiaDiRiservaUscita();
    QGuiApplication::restoreOverrideCursor();
    kl::EndProgram();
}

#include "moc_Main.cpp"
