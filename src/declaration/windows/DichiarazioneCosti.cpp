#include "declaration/windows/DichiarazioneCosti.h"

#include "ui_DichiarazioneCosti.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DirectivePredicates.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/KeyFilters.h"
#include "core/PeriodRegisters.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "declaration/ActivityHeader.h"
#include "declaration/DeclarationLookups.h"
#include "declaration/DeclarationPeriods.h"
#include "declaration/DeclarationSave.h"
#include "declaration/DeclarationWorkCopies.h"
#include "declaration/windows/DeclarationGrid.h"
#include "declaration/windows/DichiarazioneCostiAziDett.h"
#include "declaration/windows/TrackedField.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "r1print/control/ApprovedDataPrint.h"
#include "selection/DeclarationPresence.h"
#include "selection/windows/SelCorso.h"
#include "services/ServiceProtocol.h"
#include "services/windows/ProgressBarLink.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

const QString kLineaNonModificabile =
    QStringLiteral("Non sarà pertanto possibile apportare alcuna modifica alla situazione già dichiarata");

}  // namespace

DichiarazioneCosti::DichiarazioneCosti()
    : ui(std::make_unique<Ui::DichiarazioneCosti>()), attivazione_([this] { passiAttivazione(); }) {
    ui->setupUi(this);
    Inet.setObjectName(QStringLiteral("Inet"));
    barra_ = std::make_unique<BarraFinestra>(*ui->PrgBar);
    on(&Inet, &kl::HttpTransfer::StateChanged, [this](int stato) { statoInet(stato); });
    spesePreventivo_ = std::make_unique<DeclarationGrid>(ui->DbGridSpese_P);
    speseConsuntivo_ = std::make_unique<DeclarationGrid>(ui->dbGridSpese_C);

    using Ricordo = TrackedField::Ricordo;
    maschi_ = new TrackedField(ui->txtMaschi_C, Ricordo::TestoNumerico);
    lire_ = new TrackedField(ui->txtSpeseSostenute, Ricordo::TestoNumerico);
    euro_ = new TrackedField(ui->txtSpeseSostenuteE, Ricordo::TestoNumerico);
    indirizzo_ = new TrackedField(ui->txtIndir, Ricordo::Vuoto);
    comune_ = new TrackedField(ui->txtComune, Ricordo::Vuoto);
    cap_ = new TrackedField(ui->txtCAP, Ricordo::Vuoto);
    prefisso_ = new TrackedField(ui->txtPref, Ricordo::Vuoto);
    telefono_ = new TrackedField(ui->txtTel, Ricordo::Vuoto);

    ApplicaFiltroTasti(ui->txtMaschi_C, FiltraCarattereNumerico);
    ApplicaFiltroTasti(ui->txtSpeseSostenute, FiltraCarattereNumerico);
    ApplicaFiltroTasti(ui->txtSpeseSostenuteE, FiltraCarattereNumerico);
    ApplicaFiltroTasti(ui->txtIndir, FiltraCarattereDescrittivo);
    ApplicaFiltroTasti(ui->txtComune, FiltraCarattereDescrittivo);
    ApplicaFiltroTasti(ui->txtCAP, FiltraCarattereNumerico);
    ApplicaFiltroTasti(ui->txtPref, FiltraCarattereNumerico);
    ApplicaFiltroTasti(ui->txtTel, FiltraCarattereIntero);

    // Code that writes a box fires its change handler, as the user's typing
    // does: the loaders rely on it (the pupils reach the work copy so).
    on(ui->txtMaschi_C, &QLineEdit::textChanged, [this] { txtMaschi_C_Change(); });
    on(ui->txtSpeseSostenute, &QLineEdit::textChanged, [this] { txtSpeseSostenute_Change(); });
    on(ui->txtSpeseSostenuteE, &QLineEdit::textChanged, [this] { txtSpeseSostenuteE_Change(); });
    on(ui->txtSpeseSostenuteE, &QLineEdit::editingFinished, [this] {
        if (!ui->txtSpeseSostenuteE->isReadOnly()) txtSpeseSostenuteE_LostFocus();
    });
    on(ui->txtIndir, &QLineEdit::textChanged, [this] { segnaModifica(*indirizzo_); });
    on(ui->txtComune, &QLineEdit::textChanged, [this] { txtComune_Change(); });
    on(ui->txtComune, &QLineEdit::editingFinished, [this] { txtComune_LostFocus(); });
    on(ui->txtCAP, &QLineEdit::textChanged, [this] { segnaModifica(*cap_); });
    on(ui->txtPref, &QLineEdit::textChanged, [this] { segnaModifica(*prefisso_); });
    on(ui->txtTel, &QLineEdit::textChanged, [this] { segnaModifica(*telefono_); });
    on(ui->cmdComune, &QPushButton::clicked, [this] { comandi_.run([this] { cmdComune_Click(); }); });
    on(ui->cmdCalcola, &QPushButton::clicked, [this] { comandi_.run([this] { cmdCalcola_Click(); }); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] {
        if (!comandi_.any()) CmdAnnul_Click();
    });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { comandi_.run([this] { CmdConfer_Click(); }); });
    on(ui->cmdIns_C, &QPushButton::clicked, [this] { comandi_.run([this] { cmdIns_C_Click(); }); });
    // A double click on a row is the insert/modify command's gesture.
    on(ui->dbGridSpese_C, &QAbstractItemView::doubleClicked, [this] {
        if (ui->cmdIns_C->isEnabled()) ui->cmdIns_C->click();
    });
    on(ui->cmdCopia, &QPushButton::clicked, [this] { comandi_.run([this] { cmdCopia_Click(); }); });
    on(ui->cmdCancella, &QPushButton::clicked, [this] { comandi_.run([this] { cmdCancella_Click(); }); });
    on(ui->cmdRipartizione, &QPushButton::clicked, [this] { comandi_.run([this] { cmdRipartizione_Click(); }); });
    on(ui->cmdAziComm, &QPushButton::clicked, [this] { comandi_.run([this] { cmdAziComm_Click(); }); });
    on(ui->cmdDettAzi, &QPushButton::clicked,
       [this] { comandi_.run([] { DichiarazioneCostiAziDett::instance().showModal(); }); });
    on(ui->SSTab1, &QTabWidget::currentChanged, [this] {
        const int precedente = tabCorrente_;
        tabCorrente_ = ui->SSTab1->currentIndex();
        SSTab1_Click(precedente);
    });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(3000); });
    on(ui->CmdSTdettaglioAtt18, &QPushButton::clicked, [this] {
        comandi_.run([] {
            SoloPuntatore puntatore;
            StampaDettaglioAttivitaSelezionata(g_IdAttivita, puntatore);
        });
    });
}

DichiarazioneCosti::~DichiarazioneCosti() = default;

QWidget* DichiarazioneCosti::controllo(const QString& nome) const { return findChild<QWidget*>(nome); }

bool DichiarazioneCosti::EsistePeriodoSuccessivoTrasmessoCalcolo() {
    return ::EsistePeriodoSuccessivoTrasmessoCalcolo();
}
bool DichiarazioneCosti::EsistePeriodoSuccessivoTrasmessoLoad() { return ::EsistePeriodoSuccessivoTrasmessoLoad(); }
bool DichiarazioneCosti::PeriodoTrasmesso() { return ::PeriodoTrasmesso(); }
bool DichiarazioneCosti::Accorpati_Gestiti(qint32 IdAttivita) { return ::Accorpati_Gestiti(IdAttivita); }

void DichiarazioneCosti::onLoad() {
    const bool obbligo = LeggiObbligoGiustificativi();
    if (obbligo) ui->cmdCalcola->setEnabled(true);
    impostaModificabilitaImporti(obbligo);
    g_PrimaAttivazioneSelCorso = false;
    ColoraCampiValutaDichiarazione(*this);
    setHelpContext(3000);
    const Immagini& immagini = Immagini::instance();
    ui->cmdAiuto->setEnabled(true);
    ui->cmdAiuto->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
    ui->cmdCalcola->setIcon(immagini.immagine(QStringLiteral("ImgVX7310")));
    ui->CmdSTdettaglioAtt18->setEnabled(true);
    ui->CmdSTdettaglioAtt18->setIcon(immagini.immagine(QStringLiteral("imgStampa")));
    g_PrimaAttivazioneSez1 = true;
    for (TrackedField* campo : {maschi_, lire_, euro_, indirizzo_, comune_, cap_, prefisso_, telefono_})
        campo->azzera();
    const bool chiusura = g_QuadrimestreNum == 99;
    ui->Label1->setText(chiusura ? QStringLiteral("CHIUSURA") : QStringLiteral("Quadrimestre"));
    ui->Label15->setText(chiusura ? QStringLiteral("Allievi frequentanti finali")
                                  : QStringLiteral("Allievi frequentanti"));
    ui->cmdRipartizione->setEnabled(!chiusura);
    ui->lblNota->setText(
        QStringLiteral("  NOTA 1: tutti i valori in questa schermata sono da intendersi "
                       "COMPLESSIVI       fino al momento della comiplazione."));
    ui->lblNota->show();
}

void DichiarazioneCosti::onActivate() { attivazione_.shown(); }

void DichiarazioneCosti::passiAttivazione() {
    update();
    if (!g_PrimaAttivazioneSez1) return;
    g_PrimaAttivazioneSez1 = false;
    primaAttivazione();
}

void DichiarazioneCosti::primaAttivazione() {
    ui->lblAnnoSolare->setText(g_AnnoSolare);
    ui->lblQuadrimestre->setText(g_Quadrimestre);
    ui->lblAnnoGestione->setText(g_AnnGest);
    ui->lblDirettiva->setText(QString::number(g_CodDiret));
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblNumDetermina->setText(g_NumDetermina);
    ui->lblDataDetermina->setText(g_DataDetermina);
    ui->lblNumProtAttoAdes->setText(g_NumProtAtto);
    const QString oggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (QGroupBox* cornice : {ui->frm_Attivita, ui->frm_SpesaIstruttoria, ui->frm_Costi, ui->frm_Maturato})
        cornice->setTitle(oggi);

    const QString tipoAttivita = CaricaIntestazioneAttivita();
    if (dichiarazione::TipologiaGestita(g_TipologiaCorso)) {
        impostaPerTipologia();
        caricaDichiarazione();
    } else {
        PuntatoreNormale();
        tipologiaNonGestita(tipoAttivita);
    }
    MostraImportoPrivato();
    ui->cmdAziComm->setVisible(AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_IdAttivita));
    applicaBlocchi();
}

QString DichiarazioneCosti::CaricaIntestazioneAttivita() {
    const dichiarazione::IntestazioneAttivita i =
        dichiarazione::LeggiIntestazioneAttivita(g_IdAttivita, g_TipologiaCorso);
    g_TipologiaCorso = i.tipologia;
    ui->lblAttivita->setText(i.lblAttivita);
    ui->lblProgrAttivita->setText(i.ProgrAttivita);
    ui->lblProgrAccorp->setText(i.ProgrAccorp);
    ui->lblAnnoInizio->setText(i.AnnoInizio);
    ui->lblAnnGest->setText(i.AnnGest);
    ui->lblAsse->setText(i.CodAsse);
    ui->lblMisura->setText(i.CodMisura);
    ui->lblAzione->setText(i.CodAzione);
    ui->lblAllievi->setText(i.AllieviPrevisti);
    ui->lblParteIterAttuale->setText(i.StatoIter);
    ui->lblRipartizioneIter->setText(i.TotIter);
    ui->lblOreStageIter->setText(i.OreStageIter);
    ui->lblDurataAnnuale->setText(i.DurataAnnOre);
    ui->lblIdAttivita->setText(i.IdAttivita);
    return i.TipoAttivita;
}

void DichiarazioneCosti::impostaPerTipologia() {
    const QString& tipo = g_TipologiaCorso;
    const bool lire = g_Valuta == QLatin1String("LIRE");
    bool parametroLire = false, parametroEuro = true, allievi = true, totali = true;
    if (tipo == QLatin1String("MODULOtipo82")) {
        ui->cmdCalcola->setEnabled(false);
        ui->txtSpeseSostenuteE->setEnabled(false);
    } else if (tipo == QLatin1String("PROGETTOtipo82")) {
        for (QWidget* c : {static_cast<QWidget*>(ui->txtMaschi_C), static_cast<QWidget*>(ui->cmdIns_C),
                           static_cast<QWidget*>(ui->cmdCopia)})
            c->setEnabled(false);
    } else if (tipo == QLatin1String("CORSO ACCORPATO")) {
        parametroEuro = allievi = totali = false;
    } else {
        parametroLire = lire;
        parametroEuro = !lire;
        allievi = tipo != QLatin1String("INTERVENTO HANDICAP");
    }
    DeclarationGrid& g = *spesePreventivo_;
    g.mostraSolo({QStringLiteral("Cod_Gruppo"), QStringLiteral("Descrizione"), QStringLiteral("Cod_Spesa"),
                  QStringLiteral("Descr_Breve"), QStringLiteral("Ore_Spesa"), QStringLiteral("Allievi_Valore")});
    g.mostra(QStringLiteral("Parametro_Spesa"), parametroLire);
    g.mostra(QStringLiteral("Totale_Spesa"), parametroLire);
    g.mostra(QStringLiteral("Euro"), parametroEuro);
    g.mostra(QStringLiteral("TotEuro"), parametroEuro);
    g.mostra(QStringLiteral("Totale_Allievi"), allievi);
    for (QWidget* c : {static_cast<QWidget*>(ui->LlblTotSpese_P), static_cast<QWidget*>(ui->lblTotSpese_P),
                       static_cast<QWidget*>(ui->LlblTotSpese_PE), static_cast<QWidget*>(ui->lblTotSpese_PE)})
        c->setVisible(totali);
}

void DichiarazioneCosti::caricaDichiarazione() {
    CaricaSpeseApprovate();
    if (dichiarazione::DichiarazioneNonPresente()) {
        PreparaNuovaDichiarazione();
        CaricaSedeGiustPredefinita();
        ui->cmdCancella->setEnabled(false);
        dichiarazione::CaricaTabelleProvvi(QStringLiteral("Inserisci"));
        CaricaGrigliaValAttOre();
        ui->CmdAnnul->setText(QStringLiteral("Annulla"));
    } else {
        CaricaSpeseSostenute();
        CaricaSedeGiust();
        dichiarazione::CaricaTabelleProvvi(QStringLiteral("Modifica"));
        CaricaGrigliaValAttOre();
        ui->cmdCancella->setEnabled(true);
        ui->CmdAnnul->setText(QStringLiteral("Esci"));
    }
    PuntatoreNormale();
    ui->SSTab1->setCurrentIndex(0);
    if (ui->txtMaschi_C->isEnabled()) ui->txtMaschi_C->setFocus();
}

void DichiarazioneCosti::tipologiaNonGestita(const QString& tipoAttivita) {
    kl::MsgBox(QStringLiteral("L'attività selezionata è di un tipo (\"") + tipoAttivita +
                   QStringLiteral("\") che la dichiarazione costi non gestisce: nessun dato è stato caricato."),
               kl::vbInformation, QStringLiteral("Dichiarazione Costi"));
    // Only the exit stays.
    for (QWidget* c : {static_cast<QWidget*>(ui->SSTab1), static_cast<QWidget*>(ui->CmdConfer),
                       static_cast<QWidget*>(ui->cmdCancella)})
        c->setEnabled(false);
}

void DichiarazioneCosti::applicaBlocchi() {
    const QString riga = QStringLiteral("\r\n");
    if (EsistePeriodoSuccessivoTrasmessoLoad()) {
        PuntatoreNormale();
        AvvisoPeriodoSuccessivoTrasmesso();
        bloccoCompleto(true);
    }
    if (dichiarazione::RendicontoAttivitaTrasmesso(g_IdAttivita)) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Per l'attività selezionata è già stato stampato il mod. R/1 in definitivo.") + riga +
                       kLineaNonModificabile,
                   kl::vbInformation, QStringLiteral("Rendiconto già trasmesso"));
        bloccoCompleto(true);
    } else if ((LeggiDataRichiestaRevisore(g_NumPratica) && SpeseChiusuraComplete()) || g_ConsuntivoStampato) {
        bloccoCompleto(true);
    } else if (PeriodoTrasmesso()) {
        kl::MsgBox(QStringLiteral("Il periodo selezionato risulta essere già stato trasmesso.") + riga +
                       QStringLiteral("Non sarà possibile apportare modifiche ai dati."),
                   kl::vbInformation, QStringLiteral("Periodo già trasmesso"));
        bloccoCompleto(false);
    }
}

void DichiarazioneCosti::bloccoCompleto(bool ancheMaturato) {
    if (ancheMaturato) ui->SSTab1->setTabEnabled(2, false);
    for (QWidget* c : {static_cast<QWidget*>(ui->frm_Costi), static_cast<QWidget*>(ui->cmdCancella),
                       static_cast<QWidget*>(ui->CmdConfer), static_cast<QWidget*>(ui->cmdCalcola)})
        c->setEnabled(false);
}

void DichiarazioneCosti::segnaModifica(const TrackedField& campo) {
    if (campo.modificato()) ui->CmdAnnul->setText(QStringLiteral("Annulla"));
}

void DichiarazioneCosti::CmdAnnul_Click() {
    // What a move to the maturato tab saved of a module stays: its project
    // is checked against it all the same.
    if (g_TipologiaCorso == QLatin1String("MODULOtipo82")) dichiarazione::VerificaDichiarazioneProgetto();
    g_RiapriConsuntivo = false;
    g_PrimaAttivazioneSelCorso = false;
    unload();
}

void DichiarazioneCosti::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // The user cannot close the window while a call to the services runs,
    // nor while the command that made it has not ended: its state handler
    // and the command write into the window. The confirmation closes the
    // window by code.
    if ((comandi_.any() || Inet.StillExecuting()) && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

void DichiarazioneCosti::onUnload(bool& cancel) {
    (void)cancel;  // the closing is never refused
    try {
        dichiarazione::SvuotaCopieLavoro();
    } catch (const kl::AppError& e) {
        // The window closes all the same: the next opening empties the work
        // copies before it fills them.
        kl::logError(e, QStringLiteral("DichiarazioneCosti.Form_Unload"));
        kl::MsgBox(e.numberAndDescription(), kl::vbCritical);
    }
    if (SelCorso::isLoaded())
        SelCorso::instance().ScriviStatoDichiarazione(EsisteDichiarazionePeriodo(g_IdAttivita),
                                                      SelCorso::Parole::Dichiarazione);
}

#include "moc_DichiarazioneCosti.cpp"
