#include "rendiconto/companies/windows/Sez1_Riconosciuto_P_Committenti.h"

#include "ui_Sez1_Riconosciuto_P_Committenti.h"

#include "rendiconto/companies/windows/Sez1_Riconosciuto_P_CommittentiParts.h"

#include "calc/PartialMaturati.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/KeyFilters.h"
#include "core/LireEuro.h"
#include "core/windows/AmountTyping.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "core/windows/SelectedCriteria.h"
#include "core/windows/TypingLimit.h"
#include "declaration/ClientCompanyFigures.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "declaration/ConsuntivoWorkCopies.h"
#include "declaration/MacroItemBudget.h"
#include "declaration/windows/AziendeElenco.h"
#include "declaration/windows/CommittentiWindowParts.h"
#include "declaration/windows/FlexGrid.h"
#include "declaration/windows/ImputaMvCommAtt.h"
#include "declaration/windows/ImputaMvCommAzi.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "receipts/ConnectionScope.h"
#include "receipts/FlatRateCifShares.h"
#include "rendiconto/companies/RecognisedSharesRecalc.h"
#include "rendiconto/companies/RecognitionAutoFill.h"
#include "rendiconto/companies/RecognitionFinalTables.h"
#include "rendiconto/companies/RecognitionCompanyPage.h"
#include "rendiconto/companies/RecognitionWorkCopies.h"
#include "rendiconto/companies/windows/Sez1_Committenti_Riconosciuto_SelCorso.h"
#include "selection/windows/ScreenPointer.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include <tuple>

using namespace sez1_riconosciuto_p_committenti;

Sez1_Riconosciuto_P_Committenti::Sez1_Riconosciuto_P_Committenti()
    : ui(std::make_unique<Ui::Sez1_Riconosciuto_P_Committenti>()) {
    ui->setupUi(this);
    on(ui->cmdAiuto, &QToolButton::clicked, [] { MostraAiuto(ContestoAiuto); });
    on(ui->cmdFirst, &QToolButton::clicked, [this] { comandi_.run([this] { navigazione(QStringLiteral("Primo")); }); });
    on(ui->cmdPrevious, &QToolButton::clicked,
       [this] { comandi_.run([this] { navigazione(QStringLiteral("Precedente")); }); });
    on(ui->cmdNext, &QToolButton::clicked,
       [this] { comandi_.run([this] { navigazione(QStringLiteral("Successivo")); }); });
    on(ui->cmdLast, &QToolButton::clicked, [this] { comandi_.run([this] { navigazione(QStringLiteral("Ultimo")); }); });
    on(ui->cmdVai, &QToolButton::clicked, [this] { comandi_.run([this] { cmdVai_Click(); }); });
    on(ui->cmdIns_R_Att, &QPushButton::clicked, [this] { comandi_.run([this] { cmdIns_R_Att_Click(); }); });
    on(ui->cmdIns_R_Azi, &QPushButton::clicked, [this] { comandi_.run([this] { cmdIns_R_Azi_Click(); }); });
    on(ui->cmdCalcImpRicon, &QPushButton::clicked, [this] { comandi_.run([this] { cmdCalcImpRicon_Click(); }); });
    // The co-financing boxes: nine digits or commas typed; the income one
    // is locked (it takes the focus, its text comes from the company
    // entry). Their formatted amounts may be longer and stay whole.
    for (QLineEdit* casella : {ui->txtCofReddAll, ui->txtAltroCof}) {
        ApplicaFiltroTasti(casella, FiltraCarattereNumerico);
        LimitaDigitazione(casella, 9);
        casella->installEventFilter(this);
    }
    ui->txtCofReddAll->setReadOnly(true);
    on(ui->CmdAnnul, &QPushButton::clicked, [this] {
        if (!comandi_.any()) CmdAnnul_Click();
    });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { comandi_.run([this] { CmdConfer_Click(); }); });
    on(ui->cmdCancella, &QPushButton::clicked, [this] { comandi_.run([this] { cmdCancella_Click(); }); });
    on(ui->cmdCompAut_R_Att, &QPushButton::clicked, [this] { comandi_.run([this] { cmdCompAut_R_Att_Click(); }); });
    on(ui->cmdCompAut_R_da60_comm, &QPushButton::clicked,
       [this] { comandi_.run([this] { cmdCompAut_R_da60_comm_Click(); }); });
    on(&inet_, &kl::HttpTransfer::StateChanged,
       [this](int stato) { GestisciStatoTrasferimento(stato, inet_, statoTrasferimento(), OpzioniStato{}); });
}

Sez1_Riconosciuto_P_Committenti::~Sez1_Riconosciuto_P_Committenti() = default;

// ---- Opening, lock and closing ------------------------------------------

void Sez1_Riconosciuto_P_Committenti::onLoad() {
    try {
        caricamento();
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".Form_Load"));
        kl::MsgBox(QString::number(e.number()) + QStringLiteral("-") + e.description(), kl::vbOKOnly);
    }
}

void Sez1_Riconosciuto_P_Committenti::caricamento() {
    if (EsisteCampoTabella(QStringLiteral("*"), QStringLiteral("TempPercAzienda")))
        g_dbKL5500->execute(QStringLiteral("DROP TABLE TempPercAzienda"), kl::FailOnError);
    if (kl::rawCommandLine() != QLatin1String("DEBUG")) ui->cmdCompAut_R_da60_comm->setVisible(false);
    ui->cmdAiuto->setEnabled(true);
    ui->cmdAiuto->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgHelp"))));
    setWindowTitle(kTitolo);
    setHelpContext(ContestoAiuto);
    g_PrimaAttivazioneSez1 = true;
    preparaGrigliaFlessibile(ui->GrdSpese18Attivita, {QString(), QStringLiteral("Totale Rideterminato")}, {6000, 2000});
    preparaGrigliaFlessibile(ui->GrdSpese18Committenti,
                             {QStringLiteral("Descrizione"), QStringLiteral("Tot Preventivo"),
                              QStringLiteral("Tot Consuntivo"), QStringLiteral("Tot Rideterminato"),
                              QStringLiteral("Tot Riconosciuto")},
                             {2000, 1200, 1200, 1500, 1400});
}

// Later activations (an entry dialog of the window has closed) only repaint.
void Sez1_Riconosciuto_P_Committenti::onActivate() {
    update();
    if (!g_PrimaAttivazioneSez1) return;
    g_PrimaAttivazioneSez1 = false;
    try {
        primaAttivazione();
    } catch (const kl::AppError& e) {
        // Half-built work copies must not be saved: the window stays
        // read-only.
        kl::logError(e, kNomeFinestra + QStringLiteral(".Form_Activate"));
        PuntatoreNormale();
        kl::MsgBox(kNomeFinestra + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il servizio di assistenza V.M.T. riportando questo messaggio"));
        bloccaModifiche();
    }
}

void Sez1_Riconosciuto_P_Committenti::primaAttivazione() {
    ui->SSTab1->setCurrentIndex(2);
    ui->SSTab2->setCurrentIndex(2);
    MostraCriteriSelezionati(*this);
    const QString corso = Sez1_Committenti_Riconosciuto_SelCorso::isLoaded()
                              ? Sez1_Committenti_Riconosciuto_SelCorso::instance().cmbCorsi()->currentText()
                              : QString();
    ui->lblAttivitaFormativa->setText(corso + QStringLiteral(" - id attività: ") + QString::number(g_IdAttivita));
    rsCorsi = g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Corsi WHERE IdAttivita = %1").arg(g_IdAttivita),
                                        kl::RecordsetType::Dynaset);
    if (senzaAziende40()) return;

    CaricaConsuntivoCommittenti();
    CreaAziendeCorsi40Provvi();
    const bool riconosciuto = EsisteRiconosciutoAttivita(g_IdAttivita);
    if (riconosciuto) {
        CaricaRiconosciutoCommittenti();
        CreaAziendeCorsi60Provvi();
        ImpostaPulsantiNavigazione(chiave40());
    } else {
        // No stage-60 copy: the riconosciuto grids show the empty copies,
        // and neither the stage-60 half nor the navigation can be used.
        CaricaGrigliaRiconosciutoAttivita();
        LegaGrigliaSpese(this, ui->DBGridSpese60Committenti, DataSpese60Committenti, intestazioni60Committenti_,
                         QStringLiteral("SELECT * FROM QryRendRiconosciutoAzienda_Provvi WHERE IdAttivita = %1")
                             .arg(g_IdAttivita));
        ui->cmdIns_R_Azi->setEnabled(false);
        DisabilitaNavigazione();
    }
    ui->CmdAnnul->setText(QStringLiteral("Esci"));

    if (!rsCorsi->eof() && rsCorsi->field("RendicontoTrasmesso").boolValue()) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Per l'attività selezionata è già stato stampato il mod. R/1 in definitivo.\r\n"
                                  "Non sarà pertanto possibile apportare alcuna modifica alla situazione di rendiconto "
                                  "già dichiarata/certificata"),
                   kl::vbInformation, QStringLiteral("Rendiconto già trasmesso"));
        bloccaModifiche();
    } else {
        ui->txtNumAll60->setEnabled(false);
    }
    update();
}

// An activity without client companies at consuntivo has nothing to show:
// the user is told and the window unloads once its showing is done.
bool Sez1_Riconosciuto_P_Committenti::senzaAziende40() {
    const auto rs =
        g_dbKL5500
            ->openRecordset(QStringLiteral(
                                "SELECT Count(*) FROM AziendeCorsi WHERE IdAttivita = %1 AND StatoAvanzamento = 40")
                                .arg(g_IdAttivita),
                            kl::RecordsetType::Snapshot);
    if (CampoInNumero(rs->field(0)) > 0) return false;
    PuntatoreNormale();
    kl::MsgBox(QStringLiteral("L'attività %1 non ha aziende committenti a consuntivo: non ci sono dati di "
                              "riconosciuto delle aziende committenti da gestire.")
                   .arg(g_IdAttivita),
               kl::vbInformation, kTitolo);
    bloccaModifiche();
    DisabilitaNavigazione();
    QTimer::singleShot(0, this, [this] { kl::guarded([this] { unload(); }); });
    return true;
}

void Sez1_Riconosciuto_P_Committenti::bloccaModifiche() {
    ui->SSTab1->setCurrentIndex(2);
    ui->SSTab2->setCurrentIndex(2);
    ui->CmdAnnul->setText(QStringLiteral("Esci"));
    ui->CmdAnnul->setFocus();
    for (QWidget* comando : {static_cast<QWidget*>(ui->cmdIns_C), static_cast<QWidget*>(ui->CmdConfer),
                             static_cast<QWidget*>(ui->cmdCompAut), static_cast<QWidget*>(ui->cmdCancella),
                             static_cast<QWidget*>(ui->cmdIns_R_Att), static_cast<QWidget*>(ui->cmdCompAut_R_Att),
                             static_cast<QWidget*>(ui->cmdRicalcolo), static_cast<QWidget*>(ui->cmdIns_R_Azi),
                             static_cast<QWidget*>(ui->txtNumAll60), static_cast<QWidget*>(ui->txtCofReddAll),
                             static_cast<QWidget*>(ui->txtAltroCof), static_cast<QWidget*>(ui->cmdRicPercMinCof),
                             static_cast<QWidget*>(ui->cmdRicQuotPubbPriv), static_cast<QWidget*>(ui->cmdCalcImpRicon)})
        comando->setEnabled(false);
}

void Sez1_Riconosciuto_P_Committenti::onUnload(bool& cancel) {
    (void)cancel;  // the closing is never refused
    try {
        ChiudiFinestraCommittenti();
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".Form_Unload"));
        kl::MsgBox(kNomeFinestra + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il servizio di assistenza V.M.T. riportando questo messaggio"));
    }
    for (auto* rs : {&rsCorsi, &rsAziende40, &rsAziende60, &rsAziendeDich60})
        if (*rs) (*rs)->close();
}

void Sez1_Riconosciuto_P_Committenti::ChiudiFinestraCommittenti() {
    SvuotaCopieRiconosciuto();
    if (!rsCorsi || rsCorsi->eof() || !Sez1_Committenti_Riconosciuto_SelCorso::isLoaded()) return;
    rsCorsi->requery();
    if (rsCorsi->eof()) return;
    const QString gestiti = testo(*rsCorsi, "CommittentiGestitiRicon");
    QLabel* etichetta = Sez1_Committenti_Riconosciuto_SelCorso::instance().lblRendicontato();
    if (gestiti == QLatin1String("N"))
        ColoraStato(etichetta,
                    QStringLiteral("GESTIONE COMMITTENTI A RICONOSCIUTO NON ANCORA EFFETTUATA PER L'ATTIVITA' "
                                   "FORMATIVA"),
                    QColor(255, 0, 0));
    else if (gestiti == QLatin1String("S"))
        ColoraStato(etichetta,
                    QStringLiteral("GESTIONE COMMITTENTI A RICONOSCIUTO EFFETTUATA PER L'ATTIVITA' FORMATIVA."),
                    QColor(0, 128, 0));
}

// ---- Work copies ----------------------------------------------------------

void Sez1_Riconosciuto_P_Committenti::CaricaConsuntivoCommittenti() {
    const QString modo = ConsuntivoCommittentiSalvato(g_IdAttivita) ? kModifica : kInserisci;
    RicaricaParziali(CaricaMaturatiParzialiAttivita, TabellaParziali::Attivita);
    CaricaMacrovociAttivita();
    if (modo == kModifica) {
        RicaricaParziali(CaricaMaturatiParzialiAziende, TabellaParziali::Aziende);
        CaricaMacrovociAziende();
        PreparaConsuntiviAttivitaProvvi(g_IdAttivita, kModifica);
        PreparaConsuntiviAziendaProvvi(kModifica);
        AggColTotConsAzi();
        MostraTotaleRideterminatoAttivita();
        CaricaGrigliaConsuntivoAttivita();
        AbilitaCancella(ui->cmdCancella, true);
    } else {
        PreparaConsuntiviAttivitaProvvi(g_IdAttivita, kInserisci);
        RicaricaParziali(CaricaMaturatiParzialiAziende, TabellaParziali::Aziende);
        CaricaMacrovociAziende();
        PreparaConsuntiviAziendaProvvi(kInserisci);
        MostraTotaleRideterminatoAttivita();
        CaricaGrigliaConsuntivoAttivita();
    }
    PuntatoreNormale();
    ui->SSTab1->setCurrentIndex(2);
}

void Sez1_Riconosciuto_P_Committenti::CaricaRiconosciutoCommittenti() {
    AggColTotRidetAzi();
    const QString modo = RiconosciutoCommittentiSalvato(g_IdAttivita) ? kModifica : kInserisci;
    PreparaRiconosciutiAttivitaProvvi(g_IdAttivita, modo);
    PreparaRiconosciutiAziendaProvvi(modo);
    if (modo == kModifica) AggColTotRiconAzi();
    CaricaGrigliaRiconosciutoAttivita();
    if (modo == kModifica) AbilitaCancella(ui->cmdCancella, true);
    PuntatoreNormale();
    ui->SSTab1->setCurrentIndex(2);
}

void Sez1_Riconosciuto_P_Committenti::CaricaMacrovociAttivita() {
    const PreventivoMacrovoci rideterminato =
        CaricaMacrovoci(g_IdAttivita, LivelloMacrovoci::Attivita, ElencoMacrovoci::Rideterminato);
    for (const RigaPreventivo& riga : rideterminato.righe)
        aggiungiRigaFlessibile(ui->GrdSpese18Attivita, {riga.descrizione, riga.importo});
    TotRideterminatoAttivita = rideterminato.totale;
    if (rideterminato.contributoPrivato) ui->lbl17->setVisible(true);
}

void Sez1_Riconosciuto_P_Committenti::CaricaMacrovociAziende() {
    const PreventivoMacrovoci preventivo =
        CaricaMacrovoci(g_IdAttivita, LivelloMacrovoci::Aziende, ElencoMacrovoci::Rideterminato);
    for (const RigaPreventivo& riga : preventivo.righe)
        aggiungiRigaFlessibile(ui->GrdSpese18Committenti,
                               {riga.descrizione, riga.importo, QString(), QString(), QString()});
    if (preventivo.contributoPrivato) ui->lbl17->setVisible(true);
}

void Sez1_Riconosciuto_P_Committenti::PreparaConsuntiviAziendaProvvi(const QString& modo) {
    ::PreparaConsuntiviAziendaProvvi(g_IdAttivita, modo);
    AbilitaCancella(ui->cmdCancella, modo == kModifica);
}

void Sez1_Riconosciuto_P_Committenti::PreparaRiconosciutiAziendaProvvi(const QString& modo) {
    ::PreparaRiconosciutiAziendaProvvi(g_IdAttivita, modo);
    AbilitaCancella(ui->cmdCancella, modo == kModifica);
}

void Sez1_Riconosciuto_P_Committenti::CreaAziendeCorsi40Provvi() {
    if (rsAziende40) rsAziende40->close();
    rsAziende40.reset();
    ::CreaAziendeCorsi40Provvi(g_IdAttivita, OrdineAziende::Chiave);
    rsAziende40 = g_dbKL5500->openRecordset(QStringLiteral("AziendeCorsi40_Provvi"), kl::RecordsetType::Dynaset);
    CaricaPaginaAzienda40();
}

void Sez1_Riconosciuto_P_Committenti::CreaAziendeCorsi60Provvi() {
    for (auto* rs : {&rsAziende60, &rsAziendeDich60}) {
        if (*rs) (*rs)->close();
        rs->reset();
    }
    CreaAziendeCorsi60ProvviRiconosciuto(g_IdAttivita);
    rsAziende60 = g_dbKL5500->openRecordset(QStringLiteral("AziendeCorsi60_Provvi"), kl::RecordsetType::Dynaset);
    rsAziendeDich60 = g_dbKL5500->openRecordset(
        QStringLiteral("SELECT IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, ContribPubblico, ContribPrivato "
                       "FROM AziendeCorsiDichiarazioni WHERE IdAttivita = %1 AND Quadrimestre = 60")
            .arg(g_IdAttivita),
        kl::RecordsetType::Snapshot);
    CaricaPaginaAzienda60();
    MostraQuoteRideterminateAzienda();
}

#include "moc_Sez1_Riconosciuto_P_Committenti.cpp"
