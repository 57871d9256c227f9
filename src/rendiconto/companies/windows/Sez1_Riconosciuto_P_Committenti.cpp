#include "rendiconto/companies/windows/Sez1_Riconosciuto_P_Committenti.h"

#include "ui_Sez1_Riconosciuto_P_Committenti.h"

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

namespace sez1_riconosciuto_p_committenti {

const QString kInserisci = QStringLiteral("Inserisci");
const QString kModifica = QStringLiteral("Modifica");
const QString kFormatoEuro = QStringLiteral("###,###,##0.00");
const QString kFormatoQuota = QStringLiteral("########0.00");
const QString kTitolo = QStringLiteral("Sez. 1 - Dati Riconosciuto Certificato - Gestione Committenti");
const QString kNomeFinestra = QStringLiteral("Sez1_Riconosciuto_P_Committenti");

// Lire of a euro amount: a whole number, a half to the even one.
double lire(double euro) { return kl::roundHalfEven(euro * kLirePerEuro, 0); }

QString testo(const kl::Recordset& rs, const char* campo, const char* tipo = "str") {
    return CampoInStringa(rs.field(QString::fromLatin1(campo)), tipo);
}

QString formato(const kl::Variant& valore, const QString& modello) {
    return valore.isNull() ? QString() : kl::Format(valore, modello);
}

bool valido(const std::unique_ptr<kl::Recordset>& rs) { return rs && !rs->eof() && !rs->bof(); }

QString chiave(const kl::Recordset& rs) {
    return TestoChiaveAzienda(rs.field("AzIpAddress"), rs.field("AzCodice"), rs.field("AzCompSubCodice"));
}

QString criterioAzienda() { return CriterioAzienda(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice); }

}  // namespace sez1_riconosciuto_p_committenti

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
    CaricaMaturatiParzialiAttivita();
    CaricaMacrovociAttivita();
    if (modo == kModifica) {
        CaricaMaturatiParzialiAziende();
        CaricaMacrovociAziende();
        PreparaConsuntiviAttivitaProvvi(g_IdAttivita, kModifica);
        PreparaConsuntiviAziendaProvvi(kModifica);
        AggColTotConsAzi();
        MostraTotaleRideterminatoAttivita();
        CaricaGrigliaConsuntivoAttivita();
        AbilitaCancella(ui->cmdCancella, true);
    } else {
        PreparaConsuntiviAttivitaProvvi(g_IdAttivita, kInserisci);
        CaricaMaturatiParzialiAziende();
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

// ---- Company page and navigation -----------------------------------------

QString Sez1_Riconosciuto_P_Committenti::chiave40() const {
    return valido(rsAziende40) ? chiave(*rsAziende40) : QString();
}

void Sez1_Riconosciuto_P_Committenti::ImpostaPulsantiNavigazione(const QString& chiaveAzienda) {
    if (!EsistonoPiuAziende(g_IdAttivita))
        DisabilitaNavigazione();
    else if (chiaveAzienda == ChiavePrimaAzienda(g_IdAttivita, OrdineAziende::Chiave))
        AbilitaNavigazionePrimaAzienda();
    else if (chiaveAzienda == ChiaveUltimaAzienda(g_IdAttivita, OrdineAziende::Chiave))
        AbilitaNavigazioneUltimaAzienda();
    else
        AbilitaNavigazione();
}

void Sez1_Riconosciuto_P_Committenti::DisabilitaNavigazione() {
    ImpostaNavigazione({ui->cmdFirst, ui->cmdPrevious, ui->cmdNext, ui->cmdLast, ui->cmdVai}, false, false, false,
                       false, false);
}

void Sez1_Riconosciuto_P_Committenti::AbilitaNavigazione() {
    ImpostaNavigazione({ui->cmdFirst, ui->cmdPrevious, ui->cmdNext, ui->cmdLast, ui->cmdVai}, true, true, true, true,
                       true);
}

void Sez1_Riconosciuto_P_Committenti::AbilitaNavigazionePrimaAzienda() {
    ImpostaNavigazione({ui->cmdFirst, ui->cmdPrevious, ui->cmdNext, ui->cmdLast, ui->cmdVai}, false, false, true, true,
                       true);
}

void Sez1_Riconosciuto_P_Committenti::AbilitaNavigazioneUltimaAzienda() {
    ImpostaNavigazione({ui->cmdFirst, ui->cmdPrevious, ui->cmdNext, ui->cmdLast, ui->cmdVai}, true, true, false, false,
                       true);
}

void Sez1_Riconosciuto_P_Committenti::ContaAziendeAttivita() {
    const ::PosizioneAzienda posizione =
        CalcolaPosizioneAzienda(g_IdAttivita, g_AzStatoAvanzamento, ChiaveAziendaScelta(), OrdineAziende::Chiave);
    NumAziende = posizione.numero;
    if (posizione.posizione) PosizioneAzienda = posizione.posizione;
    ui->FrameCommittenti->setTitle(QStringLiteral("Azienda Committente - ") +
                                   (PosizioneAzienda ? QString::number(*PosizioneAzienda) : QString()) +
                                   QStringLiteral(" di ") + QString::number(NumAziende));
}

void Sez1_Riconosciuto_P_Committenti::CaricaPaginaAzienda40() {
    if (!valido(rsAziende40)) return;
    const kl::Recordset& rs = *rsAziende40;
    g_AzIpAddress = testo(rs, "AzIpAddress");
    g_AzCodice = rs.field("AzCodice").isNull() ? 0 : kl::CLng(rs.field("AzCodice"));
    g_AzCompSubCodice = rs.field("AzCompSubCodice").isNull() ? 0 : kl::CInt(rs.field("AzCompSubCodice"));
    g_AzStatoAvanzamento = 40;
    ContaAziendeAttivita();
    ui->txtNumAll40->setText(testo(rs, "NumAllievi", "num"));
    const std::optional<qint16> allievi18 =
        LeggiNumAllieviIstruttoria(g_IdAttivita, g_AzIpAddress, g_AzCodice, g_AzCompSubCodice);
    ui->lblNumAll18->setText(allievi18 ? QString::number(*allievi18) : QString());
    ui->lblQuotaPubbMat->setText(formato(rs.field("ContribPubblico"), kFormatoQuota));
    ui->lblQuotaCofMat->setText(formato(rs.field("ContribPrivato"), kFormatoQuota));
    LegaGrigliaSpese(this, ui->DBGridSpese40Committenti, DataSpese40Committenti, intestazioni40Committenti_,
                     QStringLiteral("SELECT * FROM QryRendConsuntivoAzienda_Provvi WHERE IdAttivita = %1 AND ")
                             .arg(g_IdAttivita) +
                         criterioAzienda() + QStringLiteral(" ORDER BY Cod_Gruppo_M, Cod_Spesa_M"));
    MostraTotaleConsuntivoAzienda();
}

void Sez1_Riconosciuto_P_Committenti::CaricaPaginaAzienda60() {
    if (!valido(rsAziende60)) return;
    const kl::Recordset& rs = *rsAziende60;
    g_AzIpAddress = testo(rs, "AzIpAddress");
    g_AzCodice = rs.field("AzCodice").isNull() ? 0 : kl::CLng(rs.field("AzCodice"));
    g_AzCompSubCodice = rs.field("AzCompSubCodice").isNull() ? 0 : kl::CInt(rs.field("AzCompSubCodice"));
    g_AzStatoAvanzamento = 60;
    ContaAziendeAttivita();
    ui->lblAziCodice->setText(testo(rs, "AzGruppoOperatore") + testo(rs, "AzCodOperatore"));
    ui->lblAziCompCodice->setText(testo(rs, "AzCompSubCodice"));
    ui->lblAziDenom->setText(testo(rs, "AzCompDenominazione").left(35));
    ui->lblAziCodFiscale->setText(testo(rs, "AzCodFiscale"));
    ui->txtNumAll60->setText(testo(rs, "NumAllievi", "num"));
    ui->txtCofReddAll->setText(formato(rs.field("CofRedditoAllievi"), kFormatoEuro));
    ui->txtAltroCof->setText(formato(rs.field("AltroCof"), kFormatoEuro));
    if (ui->txtCofReddAll->text().isEmpty() && AttivitaSenzaVociAziende(g_IdAttivita))
        ui->txtCofReddAll->setText(QStringLiteral("0"));
    ui->lblPercMinCof->setText(testo(rs, "PercMinPrivato"));
    ui->lblQPR_R->setText(formato(rs.field("ContribPubblico"), kFormatoQuota));
    ui->lblQCR_R->setText(formato(rs.field("ContribPrivato"), kFormatoQuota));
    LegaGrigliaSpese(this, ui->DBGridSpese60Committenti, DataSpese60Committenti, intestazioni60Committenti_,
                     QStringLiteral("SELECT * FROM QryRendRiconosciutoAzienda_Provvi WHERE IdAttivita = %1 AND ")
                             .arg(g_IdAttivita) +
                         criterioAzienda() + QStringLiteral(" ORDER BY Cod_Gruppo_M, Cod_Spesa_M"));
    if (DataSpese60Committenti->rowCount() == 0) ui->cmdIns_R_Azi->setEnabled(false);
    MostraTotaleRiconosciutoAzienda();
}

void Sez1_Riconosciuto_P_Committenti::MostraQuoteRideterminateAzienda() {
    ui->lblQuotaPubbMat_R->clear();
    ui->lblQuotaCofMat_R->clear();
    if (g_AzIpAddress.isEmpty() || !rsAziendeDich60) return;
    rsAziendeDich60->findFirst(criterioAzienda());
    // A company without its period-60 declaration row shows nothing.
    if (rsAziendeDich60->noMatch()) return;
    QuoteRideterminate quote{CampoInNumero(rsAziendeDich60->field("ContribPubblico")),
                             CampoInNumero(rsAziendeDich60->field("ContribPrivato"))};
    bool forfait = false;
    {
        ConnessioneVX7310Scope connessione(QStringLiteral("MULTIUTENZA"));
        forfait = EsisteQuotaParteForfaitCorso(g_IdAttivita);
    }
    if (forfait)
        quote = QuoteRideterminateForfait(quote, LeggiContributiApprovati(g_IdAttivita, g_AzIpAddress, g_AzCodice,
                                                                          g_AzCompSubCodice));
    ui->lblQuotaPubbMat_R->setText(kl::Format(kl::Variant(quote.pubblica), QStringLiteral("###,###.00")));
    ui->lblQuotaCofMat_R->setText(kl::Format(kl::Variant(quote.privata), QStringLiteral("###,###.00")));
}

// The two co-financing boxes go back into the company's stage-60 work row
// (not once the final report is transmitted, nor without that row).
bool Sez1_Riconosciuto_P_Committenti::AggCofAziendaCorrente() {
    if (!rsCorsi || rsCorsi->eof() || rsCorsi->field("RendicontoTrasmesso").boolValue()) return true;
    if (!valido(rsAziende60)) return true;
    auto importo = [](const QString& testo) {
        return testo.trimmed().isEmpty() ? kl::Variant::null() : kl::Variant(kl::CDbl(kl::Variant(testo)));
    };
    const kl::Variant reddito = importo(ui->txtCofReddAll->text());
    const kl::Variant altro = importo(ui->txtAltroCof->text());
    rsAziende60->edit();
    rsAziende60->setField("CofRedditoAllievi", reddito);
    rsAziende60->setField("AltroCof", altro);
    rsAziende60->update();
    return true;
}

// A step-by-step move: the boxes stored, then the move. A failure is told
// and the page stays on the company it showed.
void Sez1_Riconosciuto_P_Committenti::navigazione(const QString& direzione) {
    if (!valido(rsAziende40) || !valido(rsAziende60)) return;
    const kl::Bookmark segno40 = rsAziende40->bookmark();
    const kl::Bookmark segno60 = rsAziende60->bookmark();
    const auto chiaveMostrata = std::tuple(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice, g_AzStatoAvanzamento);
    try {
        if (AggCofAziendaCorrente()) SpostaAzienda(direzione);
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".SpostaAzienda"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("SpostaAzienda - ") + e.numberAndDescription(), kl::vbCritical, kTitolo);
        kl::guarded([&] {
            rsAziende40->setBookmark(segno40);
            rsAziende60->setBookmark(segno60);
            std::tie(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice, g_AzStatoAvanzamento) = chiaveMostrata;
            CaricaPaginaAzienda40();
            CaricaPaginaAzienda60();
            ImpostaPulsantiNavigazione(chiave40());
        });
    }
}

void Sez1_Riconosciuto_P_Committenti::SpostaAzienda(const QString& direzione) {
    if (direzione == QLatin1String("Primo")) {
        rsAziende40->moveFirst();
        rsAziende60->moveFirst();
        AbilitaNavigazionePrimaAzienda();
    } else if (direzione == QLatin1String("Precedente")) {
        rsAziende40->movePrevious();
        rsAziende60->movePrevious();
        if (chiave40() == ChiavePrimaAzienda(g_IdAttivita, OrdineAziende::Chiave))
            AbilitaNavigazionePrimaAzienda();
        else
            AbilitaNavigazione();
    } else if (direzione == QLatin1String("Successivo")) {
        rsAziende40->moveNext();
        rsAziende60->moveNext();
        if (chiave40() == ChiaveUltimaAzienda(g_IdAttivita, OrdineAziende::Chiave))
            AbilitaNavigazioneUltimaAzienda();
        else
            AbilitaNavigazione();
    } else if (direzione == QLatin1String("Ultimo")) {
        rsAziende40->moveLast();
        rsAziende60->moveLast();
        AbilitaNavigazioneUltimaAzienda();
    } else if (direzione == QLatin1String("Vai")) {
        rsAziende40->findFirst(criterioAzienda());
        rsAziende60->findFirst(criterioAzienda());
        ImpostaPulsantiNavigazione(chiave40());
    }
    CaricaPaginaAzienda40();
    CaricaPaginaAzienda60();
    MostraQuoteRideterminateAzienda();
    update();
}

void Sez1_Riconosciuto_P_Committenti::cmdVai_Click() {
    if (!valido(rsAziende40) || !valido(rsAziende60)) return;
    AggCofAziendaCorrente();
    PuntatoreClessidra();
    AziendeElenco::instance().showModal();
    onActivate();
    if (!g_AzIpAddress.isEmpty() && ChiaveAziendaScelta() != chiave40()) navigazione(QStringLiteral("Vai"));
}

// ---- Entry of recognised amounts -----------------------------------------

// The entry dialogs are modal; once one has closed the window's activation
// steps run again (they only repaint after the first).
void Sez1_Riconosciuto_P_Committenti::mostraDialogo(kl::Window& dialogo) {
    dialogo.showModal();
    onActivate();
}

void Sez1_Riconosciuto_P_Committenti::cmdIns_R_Att_Click() {
    if (!ImmettiImportoMacrovoce(ui->DbGridSpese60Attivita, *DataSpese60Attivita,
                                 QStringLiteral("Selezionare una riga dalla griglia delle spese a riconosciuto."),
                                 QStringLiteral("SEZ1_RICONOSCIUTO_SPESE_P_Committenti"),
                                 [this] { mostraDialogo(ImputaMvCommAtt::instance()); }))
        return;
    ui->lblTotSpese_RE->setValue(SommaTotaleSpesa(g_IdAttivita, QStringLiteral("QryRendRiconosciutoAttivita_Provvi")));
    ui->CmdAnnul->setText(QStringLiteral("Annulla"));
}

// The company's entry looks at the company's own grid: without a row of it
// the dialog would find no macro-item to edit.
void Sez1_Riconosciuto_P_Committenti::cmdIns_R_Azi_Click() {
    if (!DataSpese60Committenti) return;
    const auto macrovoce = ImmettiImportoMacrovoce(ui->DBGridSpese60Committenti, *DataSpese60Committenti,
                                                   QStringLiteral("Selezionare una riga dalla griglia delle spese a "
                                                                  "riconosciuto dell'azienda committente."),
                                                   QStringLiteral("SEZ1_RICONOSCIUTO_SPESE_P_Aziende"),
                                                   [this] { mostraDialogo(ImputaMvCommAzi::instance()); });
    if (!macrovoce) return;
    ui->lblTotSpese_RE->setValue(SommaTotaleSpesa(g_IdAttivita, QStringLiteral("QryRendRiconosciutoAttivita_Provvi")));
    ui->CmdAnnul->setText(QStringLiteral("Annulla"));
    AggColTotRiconAzi();
    MostraTotaleRiconosciutoAzienda();
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT TotaleSpesa FROM RiconosciutiAzienda_Provvi WHERE "
                                                             "IdAttivita = %1 AND Cod_Gruppo_M = %2 "
                                                             "AND Cod_Spesa_M = %3 AND ")
                                                      .arg(g_IdAttivita)
                                                      .arg(macrovoce->gruppo)
                                                      .arg(macrovoce->spesa) +
                                                  criterioAzienda(),
                                              kl::RecordsetType::Snapshot);
    ui->txtCofReddAll->setText(rs->eof() ? QString() : testo(*rs, "TotaleSpesa"));
}

// The companies' recognised shares computed again from the work copies.
void Sez1_Riconosciuto_P_Committenti::cmdCalcImpRicon_Click() {
    AggCofAziendaCorrente();
    bool completi = false;
    try {
        completi = VerificaDatiRicalcoloRiconosciuto(g_IdAttivita);
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".VerificaDatiRicalcoloRiconosciuto"));
        kl::MsgBox(QString::number(e.number()) + QStringLiteral("-") + e.description(), kl::vbOKOnly);
    }
    if (!completi) {
        kl::MsgBox(QStringLiteral("Verificare di avere inserito in modo completo i dati delle aziende committenti."),
                   kl::vbInformation, QStringLiteral("Ricalcolo non eseguibile."));
        return;
    }
    // A failure of the calculation or of the copy leaves the work copy as
    // it was before the command.
    bool calcolato = false;
    try {
        calcolato = RicalcolaQuoteRiconosciute(g_IdAttivita);
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".cmdCalcImpRicon_Click"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("cmdCalcImpRicon_Click - ") + e.numberAndDescription(), kl::vbCritical, kTitolo);
        return;
    }
    if (!calcolato) {
        kl::MsgBox(QStringLiteral("Si è verificata una anomalia durante il calcolo dell'importo riconosciuto per "
                                  "l'attività ") +
                       QString::number(g_IdAttivita) +
                       QStringLiteral("\r\nContattare l'assistenza riportando questo messaggio"),
                   kl::vbOKOnly);
        return;
    }
    rileggiAzienda60();
    kl::MsgBox(QStringLiteral("Ricalcolo dell'importo Riconosciuto effettuato"), kl::vbOKOnly);
    ui->CmdAnnul->setText(QStringLiteral("Annulla"));
}

void Sez1_Riconosciuto_P_Committenti::txtCofReddAll_LostFocus() {
    const QString testoBox = ui->txtCofReddAll->text();
    if (testoBox.isEmpty() || !kl::IsNumeric(kl::Variant(testoBox))) return;
    ui->txtCofReddAll->setText(kl::Format(kl::Variant(testoBox), kFormatoEuro));
}

bool Sez1_Riconosciuto_P_Committenti::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        if (oggetto == ui->txtAltroCof)
            kl::guarded([this] { FormattaImportoDigitato(ui->txtAltroCof, QStringLiteral("###,##0.00")); });
        else if (oggetto == ui->txtCofReddAll)
            kl::guarded([this] { txtCofReddAll_LostFocus(); });
    }
    return kl::Window::eventFilter(oggetto, evento);
}

// ---- Saving, exit and deletion ---------------------------------------------

void Sez1_Riconosciuto_P_Committenti::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // A command still running works on the window, its transfer object and
    // its reply members; the save and the deletion close the window by code.
    if ((comandi_.any() || inet_.StillExecuting()) && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

StatoTrasferimento Sez1_Riconosciuto_P_Committenti::statoTrasferimento() {
    return {RispostaServizio, RispostaCompletata, ErroreTrasmissione, FineRisposta};
}

void Sez1_Riconosciuto_P_Committenti::puntatoreAttesa() { PuntatoreAttesa(); }

void Sez1_Riconosciuto_P_Committenti::schedaRiconosciuto() { ui->SSTab1->setCurrentIndex(2); }

void Sez1_Riconosciuto_P_Committenti::fuocoInserimentoAziende() {
    if (ui->cmdIns_R_Azi->isEnabled()) ui->cmdIns_R_Azi->setFocus();
}

// The final tables and the completeness flag change together: a save that
// stopped half-way would leave the activity marked one way and holding the
// other's figures. The messages of completeness come once it is written.
void Sez1_Riconosciuto_P_Committenti::CmdConfer_Click() {
    bool completo = false;
    try {
        AggCofAziendaCorrente();
        if (!ControllaDatiRiconosciutoCommittenti(*this)) return;
        completo = SalvaRiconosciutoCommittenti(g_IdAttivita,
                                                [this] { return VerificaCompletezzaRiconosciutoCommittenti(*this); });
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".CmdConfer_Click"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("CmdConfer_Click - ") + e.numberAndDescription(), kl::vbCritical, kTitolo);
        return;
    }
    if (completo)
        kl::MsgBox(QStringLiteral("Per l'attività selezionata la scheda è stata compilata in modo completo."),
                   kl::vbInformation, QStringLiteral("Compilazione completata"));
    else
        kl::MsgBox(QStringLiteral("Per l'attività selezionata la scheda NON è stata compilata in modo completo.\r\n"
                                  "In seguito sarà necessario integrare i dati."),
                   kl::vbInformation, QStringLiteral("Salvataggio parziale."));
    ui->CmdAnnul->setText(QStringLiteral("Esci"));
    CmdAnnul_Click();
}

// "Esci": nothing is pending, the window closes without a question;
// "Annulla" asks first. Either way the window is not to be reopened.
void Sez1_Riconosciuto_P_Committenti::CmdAnnul_Click() {
    if (ui->CmdAnnul->text() != QLatin1String("Esci") &&
        kl::MsgBox(QStringLiteral("Confermi annullamento dell'operazione ?"), kl::vbYesNo,
                   QStringLiteral("Sez.1 - Dati Riconosciuto")) != kl::Answer::Yes)
        return;
    g_RiapriConsuntivo = false;
    unload();
}

// The selector opens the window again on the same activity once it is
// closed; a failure writes nothing and leaves the window open.
void Sez1_Riconosciuto_P_Committenti::cmdCancella_Click() {
    if (kl::MsgBox(QStringLiteral("Confermi la cancellazione ?"), kl::vbYesNo,
                   QStringLiteral("Cancellazione Dati di Riconosciuto")) != kl::Answer::Yes)
        return;
    try {
        CancellaRiconosciutoCommittenti(g_IdAttivita);
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".cmdCancella_Click"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("cmdCancella_Click - ") + e.numberAndDescription(), kl::vbCritical, kTitolo);
        return;
    }
    g_RiapriConsuntivo = true;
    unload();
}

// ---- Automatic compilation -------------------------------------------------

// The exit's caption stays: what was filled is not asked about on leaving.
void Sez1_Riconosciuto_P_Committenti::cmdCompAut_R_Att_Click() {
    bool compilato = false;
    try {
        compilato = CompilaRiconosciutoAttivitaDaSez1(g_IdAttivita);
        if (compilato) CaricaGrigliaRiconosciutoAttivita();
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".cmdCompAut_R_Att_Click"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("cmdCompAut_R_Att_Click - ") + e.numberAndDescription(), kl::vbCritical, kTitolo);
        return;
    }
    if (!compilato)
        kl::MsgBox(QStringLiteral("Nel riconosciuto della sezione 1 dell'attività non è indicata la macrovoce 11: non "
                                  "c'è nulla da compilare."),
                   kl::vbInformation, kTitolo);
}

void Sez1_Riconosciuto_P_Committenti::cmdCompAut_R_da60_comm_Click() {
    const bool incremento =
        kl::MsgBox(QStringLiteral("Incremento *1,2?"), kl::vbYesNo, QStringLiteral("Incrementare?")) == kl::Answer::Yes;
    CompilazioneDa60 esito;
    try {
        esito = CompilaAziendeDaDichiarazioni60(g_IdAttivita, incremento);
        rileggiAzienda60();
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".cmdCompAut_R_da60_comm_Click"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("cmdCompAut_R_da60_comm_Click - ") + e.numberAndDescription(), kl::vbCritical,
                   kTitolo);
        return;
    }
    if (!esito.senzaDati.isEmpty())
        kl::MsgBox(QStringLiteral("Aziende lasciate invariate: la dichiarazione del periodo 60 non indica gli allievi "
                                  "o il contributo privato.\r\n") +
                       esito.senzaDati.join(QStringLiteral("\r\n")),
                   kl::vbInformation, kTitolo);
    if (esito.oltreUnEuro) kl::MsgBox(QStringLiteral("Attenzione l_delta è maggiore di un euro!!!"), kl::vbOKOnly);
}

// The page reads the company's stage-60 row again, on the same company.
void Sez1_Riconosciuto_P_Committenti::rileggiAzienda60() {
    if (rsAziende60) {
        const QString chiaveMostrata = valido(rsAziende60) ? chiave(*rsAziende60) : QString();
        rsAziende60->requery();
        if (!chiaveMostrata.isEmpty()) rsAziende60->findFirst(criterioAzienda());
    }
    CaricaPaginaAzienda60();
}

// ---- Grids and totals -------------------------------------------------------

// The summary grid's rows are the companies' macro-items in the order the
// totals are read: a list that no longer matches them would put an amount
// beside another macro-item, so nothing is written and the user is told.
void Sez1_Riconosciuto_P_Committenti::colonnaRiepilogo(int colonna, const QStringList& totali) {
    QTableWidget* griglia = ui->GrdSpese18Committenti;
    if (totali.size() != griglia->rowCount()) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Le macrovoci delle aziende committenti dell'attività %1 non corrispondono alle "
                                  "righe del riepilogo: i totali per macrovoce non sono mostrati.")
                       .arg(g_IdAttivita),
                   kl::vbExclamation, kTitolo);
        return;
    }
    for (int k = 0; k < totali.size(); ++k) {
        auto* cella = new QTableWidgetItem(totali[k]);
        cella->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
        griglia->setItem(k, colonna, cella);
    }
}

void Sez1_Riconosciuto_P_Committenti::AggColTotConsAzi() {
    colonnaRiepilogo(2, TotaliConsuntivoMacrovociAziende(g_IdAttivita, QStringLiteral("ConsuntiviAzienda_Provvi")));
}

void Sez1_Riconosciuto_P_Committenti::AggColTotRiconAzi() {
    colonnaRiepilogo(4, TotaliConsuntivoMacrovociAziende(g_IdAttivita, QStringLiteral("RiconosciutiAzienda_Provvi")));
}

void Sez1_Riconosciuto_P_Committenti::AggColTotRidetAzi() {
    const double somma = TotaleRideterminatoAziende(g_IdAttivita);
    if (ui->GrdSpese18Committenti->rowCount() == 0) {
        TotRideterminatoAziende = 0;
    } else {
        auto* cella = new QTableWidgetItem(QStringLiteral("E. ") + kl::Format(kl::Variant(somma), kFormatoEuro));
        cella->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
        ui->GrdSpese18Committenti->setItem(0, 3, cella);
        TotRideterminatoAziende = somma;
    }
    ui->lblTotRideterminato->setValue(TotRideterminatoAziende);
}

void Sez1_Riconosciuto_P_Committenti::CaricaGrigliaConsuntivoAttivita() {
    LegaGrigliaSpese(this, ui->DbGridSpese40Attivita, DataSpese40Attivita, intestazioni40Attivita_,
                     QStringLiteral("SELECT * FROM QryRendConsuntivoAttivita_Provvi WHERE IdAttivita = %1 ORDER BY "
                                    "Cod_Gruppo_M, Cod_Spesa_M")
                         .arg(g_IdAttivita));
    const double totale = SommaTotaleSpesa(g_IdAttivita, QStringLiteral("QryRendConsuntivoAttivita_Provvi"));
    ui->lblTotSpese_C->setValue(lire(totale));
    ui->lblTotSpese_CE->setValue(totale);
    ui->cmdIns_C->setEnabled(DataSpese40Attivita->rowCount() > 0);
}

void Sez1_Riconosciuto_P_Committenti::CaricaGrigliaRiconosciutoAttivita() {
    LegaGrigliaSpese(this, ui->DbGridSpese60Attivita, DataSpese60Attivita, intestazioni60Attivita_,
                     QStringLiteral("SELECT * FROM QryRendRiconosciutoAttivita_Provvi WHERE IdAttivita = %1 ORDER BY "
                                    "Cod_Gruppo_M, Cod_Spesa_M")
                         .arg(g_IdAttivita));
    ui->lblTotSpese_RE->setValue(SommaTotaleSpesa(g_IdAttivita, QStringLiteral("QryRendRiconosciutoAttivita_Provvi")));
    ui->cmdIns_R_Att->setEnabled(DataSpese60Attivita->rowCount() > 0);
}

void Sez1_Riconosciuto_P_Committenti::MostraTotaleRideterminatoAttivita() {
    ui->lblTotSpese_PE->setValue(TotRideterminatoAttivita);
    ui->lblTotSpese_P->setValue(lire(TotRideterminatoAttivita));
}

void Sez1_Riconosciuto_P_Committenti::MostraTotaleConsuntivoAzienda() {
    ui->lblTotSpeseAzi->setValue(TotaleSpeseAzienda(g_IdAttivita, g_AzIpAddress, g_AzCodice, g_AzCompSubCodice));
}

void Sez1_Riconosciuto_P_Committenti::MostraTotaleRiconosciutoAzienda() {
    ui->lblTotRiconosciuto->setValue(TotaleSpeseAzienda(g_IdAttivita, g_AzIpAddress, g_AzCodice, g_AzCompSubCodice,
                                                        QStringLiteral("QryRendRiconosciutoAzienda_Provvi")));
}
