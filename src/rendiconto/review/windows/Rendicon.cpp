#include "rendiconto/review/windows/Rendicon.h"

#include "ui_Rendicon.h"

#include "rendiconto/review/windows/RendiconParts.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/SqlLiterals.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/HelpDisplay.h"
#include "core/KeyFilters.h"
#include "core/windows/AmountTyping.h"
#include "declaration/windows/CorsoPadre.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "core/DirectivePredicates.h"
#include "receipts/ExclusiveHold.h"
#include "receipts/QuoteSharePredicates.h"
#include "receipts/TraineeExpenseShares.h"
#include "rendiconto/review/ChangedSharesList.h"
#include "rendiconto/review/DraftPrints.h"
#include "rendiconto/review/ReviewCifRules.h"
#include "rendiconto/review/ReviewItems.h"
#include "rendiconto/review/ReviewOpening.h"
#include "rendiconto/review/ReviewPercentages.h"
#include "rendiconto/review/ReviewTotals.h"
#include "selection/windows/GridCaptions.h"
#include "services/ServiceProtocol.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>

Rendicon::Rendicon() : ui(std::make_unique<Ui::Rendicon>()) {
    ui->setupUi(this);
    didascalieGriglia_ = new GridCaptions({}, this);
    didascalieSubTotali_ = new GridCaptions({}, this);
    on(ui->cmbOperazione, &QComboBox::activated,
       [this] { comando(QStringLiteral("cmbOperazione_Click"), [this] { cmbOperazione_Click(); }); });
    on(ui->cmbCorsi, &QComboBox::activated,
       [this] { comando(QStringLiteral("cmbCorsi_Click"), [this] { cmbCorsi_Click(); }); });
    on(ui->cmbPartner, &QComboBox::activated,
       [this] { comando(QStringLiteral("cmbPartner_Click"), [this] { cmbPartner_Click(); }); });
    on(ui->CmbVocediSpesa, &QComboBox::activated,
       [this] { comando(QStringLiteral("CmbVocediSpesa_Click"), [this] { CmbVocediSpesa_Click(); }); });
    on(ui->cmbSottoVocediSpesa, &QComboBox::activated,
       [this] { comando(QStringLiteral("cmbSottoVocediSpesa_Click"), [this] { cmbSottoVocediSpesa_Click(); }); });
    on(ui->optCIFsi, &QRadioButton::clicked,
       [this] { comando(QStringLiteral("optCIFsi_Click"), [this] { optCIF_Click(); }); });
    on(ui->optCIFno, &QRadioButton::clicked,
       [this] { comando(QStringLiteral("optCIFno_Click"), [this] { optCIF_Click(); }); });
    on(ui->txtCodTipoGiustif, &QLineEdit::textChanged, [this] { txtCodTipoGiustif_Change(); });
    on(ui->maskDataQuietanza, &QLineEdit::textChanged, [this] { maskDataQuietanza_Change(); });
    on(ui->txt_TotEuro, &QLineEdit::textChanged, [this] {
        if (!ui->txt_TotEuro->text().isEmpty()) FormattaImportoDigitato(ui->txt_TotEuro, rendicon_window::kFormatoEuro);
    });
    on(ui->Cmd_Modifica, &QPushButton::clicked, [this] { Cmd_Modifica_Click(); });
    on(ui->Cmd_Salva, &QPushButton::clicked, [this] { Cmd_Salva_Click(); });
    on(ui->cmd_Annulla, &QPushButton::clicked,
       [this] { comando(QStringLiteral("cmd_Annulla_Click"), [this] { cmd_Annulla_Click(); }); });
    on(ui->cmd_ritorna, &QPushButton::clicked, [this] { cmd_ritorna_Click(); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(rendicon_window::kAiutoModifica); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] {
        if (comandiInCorso_ == 0) comando(QStringLiteral("CmdEsci_Click"), [this] { CmdEsci_Click(); });
    });
    on(ui->CmdVidima, &QPushButton::clicked,
       [this] { comando(QStringLiteral("CmdVidima_Click"), [this] { CmdVidima_Click(); }); });
    on(ui->CmdNotVidima, &QPushButton::clicked,
       [this] { comando(QStringLiteral("CmdNotVidima_Click"), [this] { CmdNotVidima_Click(); }); });
    on(ui->cmdVidimaAll, &QPushButton::clicked,
       [this] { comando(QStringLiteral("cmdVidimaAll_Click"), [this] { cmdVidimaAll_Click(); }); });
    on(ui->CmdAzzera, &QPushButton::clicked,
       [this] { comando(QStringLiteral("CmdAzzera_Click"), [this] { CmdAzzera_Click(); }); });
    on(ui->cmdCorsoPadre, &QPushButton::clicked,
       [this] { comando(QStringLiteral("cmdCorsoPadre_Click"), [this] { cmdCorsoPadre_Click(); }); });
    on(ui->cmd_TotQQPPdelegate, &QPushButton::clicked,
       [this] { comando(QStringLiteral("cmd_TotQQPPdelegate_Click"), [this] { cmd_TotQQPPdelegate_Click(); }); });
    on(ui->CmdStBozza5C, &QPushButton::clicked,
       [this] { comando(QStringLiteral("CmdStBozza5C_Click"), [this] { CmdStBozza5C_Click(); }); });
    on(ui->cmdStQQPPDifferenza, &QPushButton::clicked,
       [this] { comando(QStringLiteral("cmdStQQPPDifferenza_Click"), [this] { cmdStQQPPDifferenza_Click(); }); });
    on(ui->CmdAmmissibili, &QPushButton::clicked,
       [this] { comando(QStringLiteral("CmdAmmissibili_Click"), [this] { CmdAmmissibili_Click(); }); });
    on(&inet_, &kl::HttpTransfer::StateChanged, [this](int stato) {
        OpzioniStato opzioni;
        opzioni.etichettaStato = [this](const QString& testo) { ui->LblInf2->setText(testo); };
        GestisciStatoTrasferimento(stato, inet_, statoTrasferimento(), opzioni);
    });
    on(ui->CmdCTRLcompil, &QPushButton::clicked,
       [this] { comando(QStringLiteral("CmdCTRLcompil_Click"), [this] { CmdCTRLcompil_Click(); }); });
    // The document count takes digits and the comma.
    ApplicaFiltroTasti(ui->txtNumDocVid,
                       [](int codice) { return codice == ',' ? codice : FiltraCarattereNumerico(codice); });
    // The recognised amount takes digits and the comma; a point becomes a
    // comma.
    ApplicaFiltroTasti(ui->txt_QuotaRiconosciuta,
                       [](int codice) { return codice == ',' ? codice : FiltraCarattereImporto(codice); });
    ui->txt_QuotaRiconosciuta->installEventFilter(this);
    ui->txt_importoEuro->installEventFilter(this);
}

Rendicon::~Rendicon() = default;

void Rendicon::comando(const QString& nome, const std::function<void()>& azione) {
    ++comandiInCorso_;
    struct Fine {
        int& comandi;
        ~Fine() { --comandi; }
    } fine{comandiInCorso_};
    try {
        azione();
    } catch (const kl::AppError& e) {
        PuntatoreNormale();
        ui->Panel_Attesa->hide();
        kl::MsgBox(nome + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical);
    }
}

void Rendicon::onLoad() {
    g_Provenienza = QStringLiteral("Rendicon");
    PuntatoreAttesa();
    ui->FrImportoRiconosciuto->hide();
    ui->PanAttesa->hide();
    PraticaBloccata = PraticaBloccataRendicon(g_NumPratica);
    if (PraticaBloccata) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Per l'attività selezionata è già stato stampato il ") +
                       QStringLiteral("mod. R/1 in definitivo.") + QStringLiteral("\r\n") +
                       QStringLiteral("Non sarà pertanto possibile apportare alcuna modifica ") +
                       QStringLiteral("agli importi già certificati."),
                   kl::vbInformation, QStringLiteral("Rendiconto già trasmesso"));
        PuntatoreAttesa();
        for (QWidget* controllo :
             QList<QWidget*>{ui->FrameVidim, ui->FrameRicon, ui->Cmd_Salva, ui->cmdVidimaAll, ui->lblVidimaAll})
            controllo->setEnabled(false);
    }
    ScriviPredefinitiQuoteParte(g_NumPratica);
    CodGiustificativoCorrente = 0;
    QPalette euro = ui->txt_TotEuro->palette();
    euro.setColor(QPalette::Base, palette().color(QPalette::Window));
    ui->txt_TotEuro->setPalette(euro);
    QPalette lire = ui->txt_Tot->palette();
    lire.setColor(QPalette::Base, QColor(224, 224, 224));
    ui->txt_Tot->setPalette(lire);
    setHelpContext(rendicon_window::kAiuto);
    ui->Panel_Attesa->show();
    kl::DoEvents();
    PulsantiAbilitati();
    for (QWidget* componente :
         QList<QWidget*>{ui->lblComponente, ui->lblComp, ui->lblDenComp, ui->Shape14, ui->Shape15})
        componente->setVisible(!g_DirettivaMultiop);
    g_PrimaAttivazioneSez1 = true;
    g_conferma.clear();
    if (!ui->optCIFno->isChecked()) {
        ui->optCIFno->setChecked(true);
        optCIF_Click();
    }
    ui->txt_importoEuro->setReadOnly(true);
    InserzioneCIFInCorso = false;
    ModoMaschera.clear();
    PuntatoreNormale();
}

void Rendicon::PulsantiAbilitati() {
    const Immagini& immagini = Immagini::instance();
    ui->cmdAiuto->setEnabled(true);
    ui->cmdAiuto->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
    ui->CmdEsci->setEnabled(true);
    ui->CmdEsci->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    // The picture the stamp-all command is built with.
    ui->cmdVidimaAll->setIcon(immagini.immagine(QStringLiteral("ImgConferma")));
}

void Rendicon::onActivate() {
    if (g_PrimaAttivazioneSez1) {
        comando(QStringLiteral("Form_Activate"), [this] { PrimaAttivazione(); });
    } else {
        ui->Panel_Attesa->show();
        ui->Panel_Attesa->hide();
    }
    PuntatoreNormale();
}

void Rendicon::PrimaAttivazione() {
    SceltaInCorso occupata(*this, nullptr, false);
    repaint();
    ui->Panel_Attesa->show();
    kl::DoEvents();
    g_PrimaAttivazioneSez1 = false;
    ui->lblAnnoFormativo->setText(g_AnnGestEsteso);
    ui->lblDirettiva->setText(QString::number(g_CodDiret));
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblNumDetermina->setText(g_NumDetermina);
    ui->lblDataDetermina->setText(g_DataDetermina);
    CaricaAttivita();
    if (ui->cmbCorsi->count() == 0) {
        PuntatoreNormale();
        ui->Panel_Attesa->hide();
        kl::MsgBox(QStringLiteral("Per la pratica ") + g_NumPratica +
                       QStringLiteral(" non esistono attività formative di cui indicare il riconosciuto."),
                   kl::vbInformation);
        // Unloaded once the activation is over.
        QTimer::singleShot(0, this, [this] { kl::guarded([this] { unload(); }); });
        return;
    }
    rendicon_window::seleziona(ui->cmbCorsi, 0);
    cmbCorsi_Click();
    CaricaOperazioni();
    PuntatoreAttesa();
    LeggiVoceSottoVoce();
    PuntatoreAttesa();
    CaricaQuoteParte();
    CaricaGrigliaQuoteParte();
    CaricaTotaliRiconosciuti();
    ui->optCIFsi->setEnabled(DirettivaConVociCIF());
    PuntatoreNormale();
    ui->Panel_Attesa->hide();
}

// The message loop is given turns while the lists are filled, while a
// download waits for its reply and while the drafts print: the user's
// closing waits until they are done (the commands that run then work on
// the window, its transfer object and its report control). The commands
// close the window by code.
void Rendicon::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if (scelte_ > 0) cancel = true;
    if ((comandiInCorso_ > 0 || inet_.StillExecuting()) && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

void Rendicon::onUnload(bool& cancel) {
    (void)cancel;
    g_Provenienza.clear();
}

#include "moc_Rendicon.cpp"
