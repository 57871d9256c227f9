#include "rendiconto/recognition/windows/DatiVerbale.h"

#include "ui_DatiVerbale.h"

#include "calc/CharacteristicDeductions.h"
#include "calc/DeductionApplication.h"
#include "core/ActivityLookups.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/KeyFilters.h"
#include "core/ReportedActivityTypes.h"
#include "core/TextProcedures.h"
#include "core/TraineeChecks.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "core/windows/PlainTextLimit.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "rendiconto/recognition/RecognitionMenuChecks.h"
#include "rendiconto/recognition/ReleaseOfBalanceDeductions.h"
#include "services/windows/FrmPwd.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QScopeGuard>

namespace dati_verbale {

constexpr int kAiutoDati = 30040;
constexpr int kAiutoDecurtazioni = 1236;
constexpr int kAiutoRate = 1237;
constexpr int kLunghezzaNote = 255;
constexpr int kSchedaDati = 0;
constexpr int kSchedaDecurtazioni = 1;
constexpr int kSchedaRate = 2;
const QString kNonDeterminabileBox = QStringLiteral("NON DETERMINABILE");
const QString kOreAssenti = QStringLiteral("   /   ");

bool numero(const QString& testo, double* valore) { return leggiImporto(testo, valore); }

QString importo(double valore) { return kl::Format(kl::Variant(valore), QStringLiteral("###,##0.00")); }

}  // namespace dati_verbale

using namespace dati_verbale;

DatiVerbale::DatiVerbale() : ui(std::make_unique<Ui::DatiVerbale>()) {
    ui->setupUi(this);
    on(&Inet, &kl::HttpTransfer::StateChanged,
       [this](int stato) { GestisciStatoTrasferimento(stato, Inet, statoTrasferimento()); });
    on(ui->cmdNumVerbale, &QPushButton::clicked, [this] {
        comandi_.run(
            [this] { comando(QStringLiteral("cmdNumVerbale_Click"), [this] { RichiestaNumeroVerbale(*this); }); });
    });
    on(ui->CmdConfer, &QPushButton::clicked,
       [this] { comandi_.run([this] { comando(QStringLiteral("CmdConfer_Click"), [this] { CmdConfer_Click(); }); }); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] {
        if (!comandi_.any() && sceltaInCorso_ == 0)
            comando(QStringLiteral("CmdAnnul_Click"), [this] { CmdAnnul_Click(); });
    });
    on(ui->cmdAiuto, &QPushButton::clicked, [this] { MostraAiuto(static_cast<qint16>(ContestoAiuto)); });
    on(ui->SSTab1, &QTabWidget::currentChanged, [this] {
        if (!loading()) comando(QStringLiteral("SSTab1_Click"), [this] { SSTab1_Click(ui->SSTab1->currentIndex()); });
    });
    on(ui->cmbCorsi, &QComboBox::currentIndexChanged, [this] {
        if (!loading()) cmbCorsi_Click();
    });
    on(ui->CmdRispCert, &QPushButton::clicked, [this] { CmdRispCert_Click(); });
    for (int indice = 0; indice < 3; ++indice)
        on(control<QRadioButton>(QStringLiteral("OptRispCert"), indice), &QRadioButton::clicked,
           [this, indice] { OptRispCert_Click(indice); });
    on(ui->cmdRispCertConf, &QPushButton::clicked, [this] {
        comandi_.run([this] { comando(QStringLiteral("cmdRispCertConf_Click"), [this] { cmdRispCertConf_Click(); }); });
    });
    on(ui->cmdRispCertAnn, &QPushButton::clicked, [this] { chiudiPannello(); });
    on(ui->CmdDecurtazioni, &QPushButton::clicked, [this] {
        comandi_.run([this] { comando(QStringLiteral("CmdDecurtazioni_Click"), [this] { CmdDecurtazioni_Click(); }); });
    });
    on(ui->txtNote, &QPlainTextEdit::textChanged, [this] { LimitaTestoMultiriga(ui->txtNote, kLunghezzaNote); });

    // The day and month are masked boxes of digits; the year takes what a
    // numeric box takes.
    ApplicaFiltroTasti(ui->txtDataVerbaleGG, FiltraCarattereIntero);
    ApplicaFiltroTasti(ui->txtDataVerbaleMM, FiltraCarattereIntero);
    ApplicaFiltroTasti(ui->txtDataVerbaleAA, FiltraCarattereNumerico);
    ApplicaFiltroTasti(ui->txtNote, FiltraCarattereDescrittivoNoInvio);
    ui->txtDataVerbaleGG->installEventFilter(this);
    ui->txtDataVerbaleMM->installEventFilter(this);
    ui->PanRispCert->hide();
    ui->CmdRispCert->hide();
    ui->lblRispCert->hide();
}

DatiVerbale::~DatiVerbale() {
    ui->txtDataVerbaleGG->removeEventFilter(this);
    ui->txtDataVerbaleMM->removeEventFilter(this);
}

QString DatiVerbale::Calc_RataSaldo() const { return ::Calc_RataSaldo(); }

void DatiVerbale::passoCaricamento(const std::function<void()>& passo) {
    try {
        passo();
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("DatiVerbale(load) - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("KL5500"));
    }
}

void DatiVerbale::comando(const QString& nome, const std::function<void()>& azione) {
    try {
        azione();
    } catch (const kl::AppError& e) {
        PuntatoreNormale();
        kl::MsgBox(nome + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical);
    }
}

void DatiVerbale::onLoad() {
    Loading caricamento(*this);
    ContestoAiuto = kAiutoDati;
    setHelpContext(ContestoAiuto);
    ui->cmdAiuto->setIcon(Immagini::instance().immagine(QStringLiteral("imgHelp")));
    ui->cmdAiuto->setEnabled(true);
    if (!g_RendicontoTrasmesso) passoCaricamento([] { PulisciCaratteristiche(); });
    passoCaricamento([this] {
        DataRate = std::make_unique<kl::RecordsetModel>(g_dbKL5500, SorgenteRate());
        const QStringList intestazioni{QString(),
                                       QString(),
                                       QString(),
                                       QString(),
                                       QStringLiteral("Rata"),
                                       QString(),
                                       QString(),
                                       QStringLiteral("Ordinativo del"),
                                       QStringLiteral("Importo E.")};
        for (int colonna = 0; colonna < intestazioni.size(); ++colonna)
            if (!intestazioni[colonna].isEmpty()) DataRate->setColumnHeading(colonna, intestazioni[colonna]);
        DataRate->setColumnFormat(7, QStringLiteral("dd/mm/yyyy"));
        DataRate->setColumnFormat(8, QStringLiteral("#,##0.00"));
        DataRate->setColumnFormat(9, QStringLiteral("#,##0.00"));
        DataRate->setColumnFormat(10, QStringLiteral("dd/mm/yyyy"));
        ui->GridRate->setModel(DataRate.get());
        // The dossier's key and the instalment's number mean nothing to the user.
        for (int colonna : {0, 1, 2, 3, 5}) ui->GridRate->setColumnHidden(colonna, true);
        const bool rate = DataRate->rowCount() > 0;
        if (rate) ui->TxtRataSaldo->setText(::Calc_RataSaldo());
        ui->SSTab1->setTabEnabled(kSchedaRate, rate);
    });
    ui->Panel_Attesa->hide();
    primaAttivazione_ = true;
    ui->CmbEsito->clear();
    ui->CmbEsito->addItems({QString(), QStringLiteral("P"), QStringLiteral("N")});
    passoCaricamento([this] { CaricaDati(); });
    ui->LblMsg->setVisible(g_RendicontoTrasmesso);
    if (g_RendicontoTrasmesso) {
        ui->FrNumVerbale->setEnabled(false);
        ui->FrAltriDati->setEnabled(false);
        ui->CmdConfer->setEnabled(false);
    }
    ui->frameDecurtazioneAllievi->setVisible(g_DecurtazioneAllievi);
}

void DatiVerbale::CaricaDati() {
    try {
        const CampiVerbale c = CampiDaDatiVerbale(LeggiDatiVerbale());
        ui->txtNumVerbale->setText(c.numero);
        ui->txtDataVerbaleGG->setText(c.giorno);
        ui->txtDataVerbaleMM->setText(c.mese);
        ui->txtDataVerbaleAA->setText(c.anno);
        ui->txtNote->setPlainText(c.note);
        if (c.esito.isEmpty())
            ui->CmbEsito->setCurrentIndex(0);
        else
            ui->CmbEsito->setCurrentText(c.esito);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("DatiVerbale(CaricaDati) - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("KL5500"));
    }
    update();
}

void DatiVerbale::onActivate() {
    DataSistemaCentrale = QDate();
    if (!primaAttivazione_) return;
    primaAttivazione_ = false;
    {
        Loading cambio(*this);
        ui->SSTab1->setCurrentIndex(kSchedaDati);
    }
    ContestoAiuto = kAiutoDati;
    setHelpContext(ContestoAiuto);
    comando(QStringLiteral("Form_Activate"), [this] {
        const bool attivita = EsistonoAttivitaRendicontate();
        ui->SSTab1->setTabEnabled(kSchedaDecurtazioni, attivita);
        if (attivita) {
            CaricaComboCorsi();
            cmbCorsi_Click();
        }
    });
    if (g_RendicontoTrasmesso)
        ui->CmdAnnul->setFocus();
    else
        ui->cmdNumVerbale->setFocus();
}

void DatiVerbale::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // A request under way keeps the window until its reply, and until the
    // command that asked for it has ended; the commands close the window by
    // code once their waits are over.
    // The choice of an activity keeps it too, until its figures are shown.
    if ((comandi_.any() || sceltaInCorso_ > 0 || Inet.StillExecuting()) && mode == kl::UnloadMode::FormControlMenu)
        cancel = true;
}

bool DatiVerbale::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == ui->txtDataVerbaleGG || watched == ui->txtDataVerbaleMM)) {
        // Focus taken by another window (a message box) is not the user
        // leaving the box.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            auto* casella = static_cast<QLineEdit*>(watched);
            casella->setText(AggiungiZero(casella->text()));
        }
    }
    return kl::Form<DatiVerbale>::eventFilter(watched, event);
}

void DatiVerbale::CaricaComboCorsi() {
    const QList<VoceAttivitaVerbale> voci = AttivitaVerbale();
    Loading riempimento(*this);
    ui->cmbCorsi->clear();
    VettIdAttivita = {0};
    ui->cmbCorsi->addItem(QString());
    for (const VoceAttivitaVerbale& voce : voci) {
        ui->cmbCorsi->addItem(voce.testo);
        VettIdAttivita.append(voce.idAttivita);
    }
    ui->cmbCorsi->setCurrentIndex(0);
}

CampiVerbale DatiVerbale::campi() const {
    return {ui->txtNumVerbale->text(),    ui->txtDataVerbaleGG->text(), ui->txtDataVerbaleMM->text(),
            ui->txtDataVerbaleAA->text(), ui->txtNote->toPlainText(),   ui->CmbEsito->currentText()};
}

void DatiVerbale::cmbCorsi_Click() {
    ++sceltaInCorso_;
    const auto fine = qScopeGuard([this] { --sceltaInCorso_; });
    kl::DebugRetry ripresa;
    ripresa.onError([](const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore in Form.DatiVerbale::cmbCorsi_Click :") + e.numberAndDescription(),
                   kl::vbCritical, QStringLiteral("ERRORE"));
    });
    ripresa.run([this] { sceltaAttivita(); });
}

void DatiVerbale::sceltaAttivita() {
    const int posizione = ui->cmbCorsi->currentIndex();
    if (posizione < 0) return;
    g_IdAttivita = VettIdAttivita.value(posizione);
    g_IdCorsoPrincipaleCorrente = g_IdAttivita == 0 ? 0 : LeggiIdCorsoPrincipale(g_IdAttivita);
    if (posizione == 0) {
        for (QLineEdit* casella : {ui->txtQuotaPubb, ui->TxtDecurtazioni, ui->txtMonteOreApprovato,
                                   ui->txtMonteOrePiano, ui->txtMontePercentDecurt})
            casella->clear();
        caricaGriglia();
        return;
    }
    const QString tipo = EstraiElementoSplit(ui->cmbCorsi->currentText(), QStringLiteral(" - "), 3).trimmed();
    if (!LeggiTipoAttRendiconto(tipo)) {
        kl::MsgBox(QStringLiteral("La direttiva ") + g_DescrDirettiva + QStringLiteral(" - ") + g_AnnGest +
                       QStringLiteral(" non prevede la gestione di questa sezione per questa tipologia di attività."),
                   kl::vbInformation, QStringLiteral("Selezione Attività Formativa"));
        return;
    }
    caricaGriglia();
    if (CompilazioneRispCert()) {
        double d = 0;
        const QString quota =
            numero(RicavaDecurtazioniCaratteristiche(), &d) ? RicavaQuotaPubblica() : kNonDeterminabile;
        if (!g_DecurtazioneAllievi) {
            CmdDecurtazioni_Click();
        } else if (const QString monteOre = oreAllievi(); quota == kNonDeterminabile || monteOre == kNonDeterminabile) {
            ui->txtQuotaPubb->setText(kNonDeterminabileBox);
            ui->TxtDecurtazioni->setText(kNonDeterminabileBox);
            ui->txtMontePercentDecurt->setText(QStringLiteral(" / "));
        } else {
            CmdDecurtazioni_Click();
        }
    } else {
        ui->txtQuotaPubb->setText(kNonDeterminabileBox);
        ui->TxtDecurtazioni->setText(kNonDeterminabileBox);
        if (g_DecurtazioneAllievi) oreAllievi();
        if (!g_RendicontoTrasmesso) MemorizzaImportoDecurtazioni(g_IdAttivita, std::nullopt);
    }
    kl::DoEvents();
    aggiornaCompletamento();
}

QString DatiVerbale::oreAllievi() {
    const QString esito = CalcolaMonteOre(g_IdCorsoPrincipaleCorrente);
    ui->txtMonteOreApprovato->setText(
        Monte_Ore_18 == 0 ? kOreAssenti : kl::Format(kl::Variant(Monte_Ore_18), QStringLiteral("###,###")));
    ui->txtMonteOrePiano->setText(Monte_Ore_60 == 0 ? kOreAssenti
                                                    : kl::Format(kl::Variant(Monte_Ore_60), QStringLiteral("###,###")));
    // The trainee-hour share of a deduction is always zero.
    if (Monte_Ore_18 != 0 && Monte_Ore_60 != 0)
        ui->txtMontePercentDecurt->setText(kl::Format(kl::Variant(0.0), QStringLiteral("##0.000")));
    return esito;
}

void DatiVerbale::aggiornaCompletamento() { ui->lblRispCert->setVisible(VerificaCaratteristicheDecurtazioni(true)); }

void DatiVerbale::caricaGriglia() {
    ui->CmdRispCert->hide();
    auto modello = std::make_unique<kl::RecordsetModel>(g_dbKL5500, SorgenteCaratteristiche(g_IdAttivita));
    modello->setColumnHeading(0, QString());
    modello->setColumnHeading(1, QString());
    modello->setColumnHeading(5, QStringLiteral("Caratteristica"));
    modello->setColumnHeading(10, QStringLiteral("Risposta Certificata"));
    modello->setColumnHeading(11, QStringLiteral("% Decurtazione"));
    ui->GrdCarat->setModel(modello.get());
    DataCarat = std::move(modello);
    for (int colonna = 0; colonna < DataCarat->columnCount(); ++colonna)
        ui->GrdCarat->setColumnHidden(colonna, colonna != 5 && colonna != 10 && colonna != 11);
    ui->GrdCarat->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    connect(ui->GrdCarat->selectionModel(), &QItemSelectionModel::currentChanged, this,
            kl::guardedSlot([this] { GrdCarat_RowColChange(); }));
}

void DatiVerbale::GrdCarat_RowColChange() {
    const QModelIndex corrente = ui->GrdCarat->currentIndex();
    if (!corrente.isValid() || !ui->LblMsg->isHidden()) {
        ui->CmdRispCert->hide();
        return;
    }
    const int riga = corrente.row();
    const QRect area = ui->GrdCarat->visualRect(DataCarat->index(riga, 5));
    ui->CmdRispCert->move(ui->GrdCarat->x() + ui->GrdCarat->width() + 2,
                          ui->GrdCarat->y() + ui->GrdCarat->horizontalHeader()->height() + area.top() + 2);
    ui->CmdRispCert->show();
    CodArgomentoSel = DataCarat->value(riga, 0).integerValue();
    CodCaratteristicaSel = DataCarat->value(riga, 1).integerValue();
    const kl::Variant risposta = DataCarat->value(riga, 10);
    RispostaCertificataSel = risposta.isNull() ? QString() : risposta.stringValue();
}

void DatiVerbale::CmdRispCert_Click() {
    ui->PanRispCert->move(ui->PanRispCert->x(),
                          std::min(ui->CmdRispCert->y() + 20, ui->Tab1->height() - ui->PanRispCert->height()));
    ui->SSTab1->tabBar()->setEnabled(false);
    ui->CmdConfer->setEnabled(false);
    ui->CmdAnnul->setEnabled(false);
    control<QRadioButton>(QStringLiteral("OptRispCert"), 0)->setChecked(RispostaCertificataSel == QLatin1String("S"));
    control<QRadioButton>(QStringLiteral("OptRispCert"), 1)->setChecked(RispostaCertificataSel == QLatin1String("N"));
    control<QRadioButton>(QStringLiteral("OptRispCert"), 2)->setChecked(false);
    ui->PanRispCert->show();
    ui->PanRispCert->raise();
}

void DatiVerbale::OptRispCert_Click(int indice) {
    auto* scelta = control<QRadioButton>(QStringLiteral("OptRispCert"), indice);
    // One option at most is chosen, and none while no answer is.
    for (int altro = 0; altro < 3; ++altro)
        if (altro != indice) control<QRadioButton>(QStringLiteral("OptRispCert"), altro)->setChecked(false);
    if (indice == 2 || !scelta->isChecked())
        RispostaCertificataSel.clear();
    else
        RispostaCertificataSel = indice == 0 ? QStringLiteral("S") : QStringLiteral("N");
}

void DatiVerbale::chiudiPannello() {
    ui->SSTab1->tabBar()->setEnabled(true);
    ui->CmdConfer->setEnabled(!g_RendicontoTrasmesso);
    ui->CmdAnnul->setEnabled(true);
    ui->PanRispCert->hide();
}

void DatiVerbale::cmdRispCertConf_Click() {
    chiudiPannello();
    MemorizzaRispostaCertificata(g_IdAttivita, CodArgomentoSel, CodCaratteristicaSel, RispostaCertificataSel);
    caricaGriglia();
    aggiornaCompletamento();
    MostraDecurtazioni();
}

void DatiVerbale::MostraDecurtazioni() {
    double decurtazione = 0;
    double quota = 0;
    if (numero(RicavaDecurtazioniCaratteristiche(), &decurtazione) && numero(RicavaQuotaPubblica(), &quota)) {
        if (g_DecurtazioneAllievi) g_RapportoMonteOre = 0;
        ui->TxtDecurtazioni->setText(importo(decurtazione));
        ui->txtQuotaPubb->setText(importo(quota - decurtazione));
    } else {
        ui->TxtDecurtazioni->setText(kNonDeterminabileBox);
        ui->txtQuotaPubb->setText(kNonDeterminabileBox);
    }
    kl::DoEvents();
}

void DatiVerbale::CmdDecurtazioni_Click() {
    if (g_IdAttivita == 0) return;
    MostraDecurtazioni();
    double quota = 0;
    double decurtazione = 0;
    const bool determinata =
        numero(ui->txtQuotaPubb->text(), &quota) && numero(ui->TxtDecurtazioni->text(), &decurtazione);
    MemorizzaImportoDecurtazioni(g_IdAttivita, determinata ? std::optional<double>(decurtazione) : std::nullopt);
}

bool DatiVerbale::CmdConfer_Click() {
    const VerificaVerbale verifica = VerifRec(campi(), DataSistemaCentrale);
    if (!verifica.valido) {
        if (verifica.campo != CampoVerbale::Nessuno) {
            Loading cambio(*this);
            ui->SSTab1->setCurrentIndex(kSchedaDati);
        }
        switch (verifica.campo) {
        case CampoVerbale::Giorno: ui->txtDataVerbaleGG->setFocus(); break;
        case CampoVerbale::Note: ui->txtNote->setFocus(); break;
        case CampoVerbale::Esito: ui->CmbEsito->setFocus(); break;
        case CampoVerbale::Nessuno: break;
        }
        return false;
    }
    SalvaDatiVerbale(campi());
    if (!g_RendicontoTrasmesso && !RicalcolaDecurtazioniPratica())
        kl::MsgBox(
            QStringLiteral("La compilazione della scheda non è completa. Non sono stati confermati i dati di "
                           "tutte le attività.\r\nNon sarà possibile effettuare la stampa del modello R1"));
    unload();
    return true;
}

void DatiVerbale::CmdAnnul_Click() {
    CmdDecurtazioni_Click();
    if (DatiInvariati(LeggiDatiVerbale(), campi())) {
        unload();
        return;
    }
    if (kl::MsgBox(QStringLiteral("Salvare le modifiche apportate ai dati?"), kl::vbYesNo,
                   QStringLiteral("Dati Verbale di Svincolo Saldo")) == kl::Answer::No)
        unload();
    else
        CmdConfer_Click();
}

void DatiVerbale::SSTab1_Click(int scheda) {
    ContestoAiuto = scheda == kSchedaDati           ? kAiutoDati
                    : scheda == kSchedaDecurtazioni ? kAiutoDecurtazioni
                                                    : kAiutoRate;
    setHelpContext(ContestoAiuto);
    if (scheda == kSchedaRate) ui->TxtRataSaldo->setText(::Calc_RataSaldo());
}

void DatiVerbale::mostraAttesa(bool visibile) { ui->Panel_Attesa->setVisible(visibile); }

QString DatiVerbale::numeroVerbale() const { return ui->txtNumVerbale->text(); }

void DatiVerbale::impostaNumeroVerbale(const QString& numero) { ui->txtNumVerbale->setText(numero); }

void DatiVerbale::mostraAccessoServizi() { FrmPwd::instance().showModal(); }

void DatiVerbale::richiestaInCorso(bool inCorso) {
    if (inCorso)
        PuntatoreAttesa();
    else
        PuntatoreNormale();
    for (QWidget* controllo :
         std::initializer_list<QWidget*>{ui->FrNumVerbale, ui->FrAltriDati, ui->CmdConfer, ui->CmdAnnul, ui->cmdAiuto})
        controllo->setEnabled(!inCorso);
    if (inCorso) ui->Panel_Attesa->setText(QStringLiteral("Richiesta inoltrata. Attendere..."));
    ui->Panel_Attesa->setVisible(inCorso);
    if (inCorso) kl::DoEvents();
}

void DatiVerbale::richiestaConclusa() {
    ui->SSTab1->setCurrentIndex(kSchedaDecurtazioni);
    ui->SSTab1->setCurrentIndex(kSchedaDati);
}

#include "moc_DatiVerbale.cpp"
