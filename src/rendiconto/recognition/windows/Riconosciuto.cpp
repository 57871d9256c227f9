#include "rendiconto/recognition/windows/Riconosciuto.h"

#include "ui_Riconosciuto.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/Immagini.h"
#include "core/windows/ScreenSize.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/FinalReportHub.h"
#include "rendiconto/recognition/AuditorExchangeCommands.h"
#include "rendiconto/recognition/RecognitionMenuChecks.h"
#include "rendiconto/recognition/windows/DatiVerbale.h"
#include "rendiconto/recognition/windows/MonitoraggioItinere.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "services/ServiceProtocol.h"

#include <QMouseEvent>

#include <map>

namespace riconosciuto_window {

constexpr int kAiuto = 30000;

std::map<Riconosciuto::Finestra, Riconosciuto::Apertura>& finestre() {
    static std::map<Riconosciuto::Finestra, Riconosciuto::Apertura> installate;
    return installate;
}

bool installata(Riconosciuto::Finestra finestra) {
    const auto trovata = finestre().find(finestra);
    return trovata != finestre().end() && trovata->second;
}

}  // namespace riconosciuto_window

void Riconosciuto::impostaFinestra(Finestra finestra, Apertura apertura) {
    riconosciuto_window::finestre()[finestra] = std::move(apertura);
}

void Riconosciuto::impostaSchermo(Schermo schermo) { ImpostaDimensioneSchermo(std::move(schermo)); }

Riconosciuto::Riconosciuto() : ui(std::make_unique<Ui::Riconosciuto>()) {
    ui->setupUi(this);
    setMouseTracking(true);
    on(ui->cmdAnagRev, &QPushButton::clicked,
       [this] { comando("cmdAnagRev_Click", [this] { apri(Finestra::RevAnagrafe); }); });
    on(ui->cmdSeleRev, &QPushButton::clicked,
       [this] { comando("cmdSeleRev_Click", [this] { apri(Finestra::RevSele); }); });
    on(ui->cmdCompilaCheckCList, &QPushButton::clicked,
       [this] { comando("cmdCompilaCheckCList_Click", [this] { cmdCompilaCheckCList_Click(); }); });
    on(ui->cmdRiconQQPP, &QPushButton::clicked,
       [this] { comando("cmdRiconQQPP_Click", [this] { cmdRiconQQPP_Click(); }); });
    on(ui->cmdRiconosciuto, &QPushButton::clicked,
       [this] { comando("cmdRiconosciuto_Click", [this] { cmdRiconosciuto_Click(); }); });
    on(ui->cmdAzInt, &QPushButton::clicked, [this] { comando("cmdAzInt_Click", [this] { cmdAzInt_Click(); }); });
    on(ui->CmdMonitItinere, &QPushButton::clicked,
       [this] { comando("CmdMonitItinere_Click", [] { MonitoraggioItinere::instance().showModal(); }); });
    on(&Inet1, &kl::HttpTransfer::StateChanged, [this](int stato) {
        OpzioniStato opzioni;
        opzioni.byte = &byte_;
        GestisciStatoTrasferimento(stato, Inet1, statoTrasferimento(), opzioni);
    });
    on(ui->cmdStampaVerbale, &QPushButton::clicked,
       [this] { comando("cmdStampaVerbale_Click", [this] { ComandoStampaVerbale(*this); }); });
    on(ui->cmdDatiVerbale, &QPushButton::clicked,
       [this] { comando("cmdDatiVerbale_Click", [] { DatiVerbale::instance().showModal(); }); });
    on(ui->cmdCertifRev, &QPushButton::clicked,
       [this] { comando("cmdCertifRev_Click", [this] { ScaricaCertificazioneRevisore(*this, Inet1); }); });
    on(ui->CmdEsportaExcel, &QPushButton::clicked,
       [this] { comando("CmdEsportaExcel_Click", [] { EsportaDatiGiustificativiRevisori(); }); });
    on(ui->CmdImportaRiconosciutoExcel, &QPushButton::clicked,
       [this] { comando("CmdImportaRiconosciutoExcel_Click", [] { ImportaRiconosciutoRevisori(); }); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(riconosciuto_window::kAiuto); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] {
        if (!comandi_.any()) unload();
    });

    // The ten menu labels with their commands; the six commands whose
    // pointer underlines their label.
    const QList<QPair<QPushButton*, QLabel*>> menu{{ui->cmdAnagRev, ui->lblAnagRev},
                                                   {ui->cmdSeleRev, ui->lblSeleRev},
                                                   {ui->cmdCompilaCheckCList, ui->lblCheckList},
                                                   {ui->cmdRiconQQPP, ui->lblRiconQQPP},
                                                   {ui->cmdRiconosciuto, ui->lblRiconosciuto},
                                                   {ui->cmdAzInt, ui->lblGestCom},
                                                   {ui->CmdMonitItinere, ui->lblMonitItinere},
                                                   {ui->cmdStampaVerbale, ui->lblStampaVerbale},
                                                   {ui->cmdDatiVerbale, ui->lblDatiVerbale},
                                                   {ui->cmdCertifRev, ui->lblCertifRev}};
    for (const auto& [comando, etichetta] : menu) {
        comandoDi_.insert(etichetta, comando);
        etichettaDi_.insert(etichetta, etichetta);
        etichetta->installEventFilter(this);
    }
    for (QPushButton* comando : {ui->cmdAnagRev, ui->cmdSeleRev, ui->cmdRiconosciuto, ui->cmdDatiVerbale,
                                 ui->cmdStampaVerbale, ui->cmdCertifRev}) {
        etichettaDi_.insert(comando, comandoDi_.key(comando));
        comando->setMouseTracking(true);
        comando->installEventFilter(this);
    }
    ui->SSPanel1->installEventFilter(this);
    installEventFilter(this);
}

Riconosciuto::~Riconosciuto() = default;

void Riconosciuto::onLoad() {
    setHelpContext(riconosciuto_window::kAiuto);
    const Immagini& immagini = Immagini::instance();
    ui->cmdAiuto->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
    ui->CmdEsci->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    // The pictures the other commands are built with.
    const QList<QPair<QPushButton*, const char*>> figure{{ui->cmdAnagRev, "imgSelezion"},
                                                         {ui->cmdSeleRev, "imgVai"},
                                                         {ui->cmdRiconQQPP, "imgRendiconto"},
                                                         {ui->cmdRiconosciuto, "ImgDichiar"},
                                                         {ui->CmdMonitItinere, "imgInfo"},
                                                         {ui->cmdStampaVerbale, "imgStampa"},
                                                         {ui->cmdDatiVerbale, "imgSalva"},
                                                         {ui->cmdCertifRev, "imgScarica"},
                                                         {ui->CmdEsportaExcel, "imgSend"},
                                                         {ui->CmdImportaRiconosciutoExcel, "imgImporta"}};
    for (const auto& [pulsante, nome] : figure) pulsante->setIcon(immagini.immagine(QLatin1String(nome)));

    const bool committenti = PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica);
    ui->cmdAzInt->setIcon(
        immagini.immagine(committenti ? QStringLiteral("imgCommittenti") : QStringLiteral("imgCommittentiDis")));
    // A directive without its row: the check lists stay disabled and the
    // menu opens all the same.
    bool checkList = false;
    comando(QStringLiteral("Form_Load"), [&] { checkList = DirettivaConCheckList(g_CodDiret, g_AnnGest.toInt()); });
    ui->cmdCompilaCheckCList->setIcon(
        immagini.immagine(checkList ? QStringLiteral("ImgCheckList") : QStringLiteral("ImgCheckListBN")));

    // A command whose window is not part of the program stays disabled,
    // with its label, whatever the dossier.
    using F = Finestra;
    const QList<std::tuple<QPushButton*, QLabel*, bool>>
        stati{{ui->cmdAnagRev, ui->lblAnagRev, riconosciuto_window::installata(F::RevAnagrafe)},
              {ui->cmdSeleRev, ui->lblSeleRev, riconosciuto_window::installata(F::RevSele)},
              {ui->cmdCompilaCheckCList, ui->lblCheckList, checkList && riconosciuto_window::installata(F::CheckList)},
              {ui->cmdRiconQQPP, ui->lblRiconQQPP, riconosciuto_window::installata(F::Rendicon)},
              {ui->cmdAzInt, ui->lblGestCom,
               committenti && riconosciuto_window::installata(F::CommittentiRiconosciuto)},
              {ui->cmdStampaVerbale, ui->lblStampaVerbale, true},
              {ui->cmdDatiVerbale, ui->lblDatiVerbale, true}};
    for (const auto& [comando, etichetta, attivo] : stati) {
        comando->setEnabled(attivo);
        etichetta->setEnabled(attivo);
    }
    ui->Panel_Attesa->hide();
}

void Riconosciuto::ScomponiRecordRiconosciuto(const QString& riga) { ::ScomponiRecordRiconosciuto(VarX, riga); }

void Riconosciuto::comando(const QString& nome, const std::function<void()>& azione) {
    comandi_.run([&] {
        try {
            azione();
        } catch (const kl::AppError& e) {
            PuntatoreNormale();
            kl::MsgBox(nome + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical);
        }
    });
}

void Riconosciuto::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // A command still running works on the menu, its transfer object and
    // its reply members.
    if ((comandi_.any() || Inet1.StillExecuting()) && mode != kl::UnloadMode::AppWindows) cancel = true;
}

void Riconosciuto::apri(Finestra finestra) {
    const auto trovata = riconosciuto_window::finestre().find(finestra);
    if (trovata != riconosciuto_window::finestre().end() && trovata->second) trovata->second();
}

void Riconosciuto::cmdCompilaCheckCList_Click() {
    if (AccessoCheckListRiconosciuto()) apri(Finestra::CheckList);
}

void Riconosciuto::cmdRiconQQPP_Click() {
    ComandoRiconosciutoQuoteParte(
        [](bool attesa) {
            if (attesa)
                PuntatoreAttesa();
            else
                PuntatoreNormale();
        },
        [this] {
            PuntatoreNormale();
            apri(Finestra::Rendicon);
        });
    PuntatoreNormale();
}

void Riconosciuto::cmdRiconosciuto_Click() {
    if (AccessoSez1Riconosciuto()) Sez1_SelCorso::instance().showModal();
}

void Riconosciuto::cmdAzInt_Click() {
    const QSize schermo = DimensioneSchermo();
    if (RisoluzioneSufficienteCommittenti(schermo.width(), schermo.height())) apri(Finestra::CommittentiRiconosciuto);
}

void Riconosciuto::scaricoInCorso(bool inCorso) {
    if (inCorso)
        PuntatoreAttesa();
    else
        PuntatoreNormale();
    for (QPushButton* comando : {ui->cmdAnagRev, ui->cmdSeleRev, ui->cmdRiconosciuto, ui->cmdDatiVerbale,
                                 ui->cmdStampaVerbale, ui->cmdCertifRev}) {
        // The entries the menu keeps disabled stay so afterwards.
        const bool attivo = !inCorso && comando->property("klAttivo").toBool();
        if (inCorso) comando->setProperty("klAttivo", comando->isEnabled());
        comando->setEnabled(attivo);
        comandoDi_.key(comando)->setEnabled(attivo);
    }
    ui->cmdAiuto->setEnabled(!inCorso);
    ui->CmdEsci->setEnabled(!inCorso);
    if (inCorso) ui->Panel_Attesa->setText(QStringLiteral("Richiesta inoltrata. Attendere..."));
    ui->Panel_Attesa->setVisible(inCorso);
    kl::DoEvents();
}

void Riconosciuto::comandiAttivi(bool attivi) {
    // Only a change: giving back commands never taken keeps the menu as it
    // stands.
    if (attivi != comandiSospesi_) return;
    comandiSospesi_ = !attivi;
    scaricoInCorso(!attivi);
}

void Riconosciuto::mostraAttesa(bool visibile) {
    ui->Panel_Attesa->setVisible(visibile);
    kl::DoEvents();
}

void Riconosciuto::didascaliaAttesa(const QString& testo) {
    ui->Panel_Attesa->setText(testo);
    ui->Panel_Attesa->show();
    ui->Panel_Attesa->repaint();
}

QList<QLabel*> Riconosciuto::etichetteMenu() const { return comandoDi_.keys(); }

void Riconosciuto::sottolinea(QLabel* etichetta) {
    for (QLabel* l : etichetteMenu()) {
        QFont f = l->font();
        const bool sottolineata = l == etichetta && (l != ui->lblCheckList || ui->cmdCompilaCheckCList->isEnabled());
        if (f.underline() == sottolineata) continue;
        f.setUnderline(sottolineata);
        l->setFont(f);
    }
}

bool Riconosciuto::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (etichettaDi_.contains(watched)) {
            QLabel* etichetta = etichettaDi_.value(watched);
            kl::guarded([this, etichetta] { sottolinea(etichetta); });
        } else if (watched == ui->SSPanel1 || watched == this) {
            kl::guarded([this] { sottolinea(nullptr); });
            if (watched == this) PuntatoreNormale();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* etichetta = qobject_cast<QLabel*>(watched);
        if (etichetta && comandoDi_.contains(etichetta)) {
            QPushButton* comando = comandoDi_.value(etichetta);
            if (comando->isEnabled() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) comando->click();
            return true;
        }
    }
    return kl::Form<Riconosciuto>::eventFilter(watched, event);
}

#include "moc_Riconosciuto.cpp"
