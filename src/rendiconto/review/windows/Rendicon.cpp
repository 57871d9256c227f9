#include "rendiconto/review/windows/Rendicon.h"

#include "ui_Rendicon.h"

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
#include "core/PrinterSetup.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>

namespace rendicon_window {

constexpr int kAiuto = 30600;
constexpr int kAiutoModifica = 7834;
constexpr int kColonnaGrupOpe = 0;
constexpr int kColonnaVoce = 4;
constexpr int kColonnaSottoVoce = 5;
constexpr int kColonnaDescrizioneSottoVoce = 6;
constexpr int kColonnaCodGiustificativo = 37;
constexpr double kLirePerEuro = 1936.27;
const QString kFormatoEuro = QStringLiteral("###,##0.00");
const QString kFormatoImporto = QStringLiteral("###,###,##0.00");

// The grid's visible columns, left to right: field and caption. Every other
// column of QryRiepilogo is hidden; columns 9 and 10 are addressed by
// position when the chosen item changes.
const QList<QPair<QString, QString>> kColonneGriglia{
    {"ProgrGiustificativo", "Progressivo"},
    {"CodVoceSpesa", " "},
    {"CodSottoVoceSpesa", " "},
    {"SottoVociSpesa.Descrizione", "Sotto-Voce di Spesa"},
    {"QuotaParteEuro", "Quota Parte E."},
    {"RiconosciutoQuotaParte", "Importo Ammissibile"},
    {"DocumentoVidimato", "Vidimato"},
    {"TotDocumentiCif", "CIF Num Doc. "},
    {"Descr", "Tipo Giustificativo"},
    {"NumFattura", "Num. Fattura"},
    {"QryTipoGiustificativi.Descrizione", "Giustificativo"},
    {"Data", "Data"},
    {"Riferimento_CodFisc", "Riferimento: Cod.Fisc. o P.IVA"},
    {"Riferimento", "Riferimento: Cognome/Nome o Denom."},
    {"DataQuietanza", "DataQuietanza"},
    {"QPdelegata", "Delega"},
    {"Verificato", "Verificato"},
    {"Ammissibile", "Ammissibile"},
    {"AmmissibileNote", "Note NON Ammissione"},
};
constexpr int kColonnaVidimato = 9;
constexpr int kColonnaNumDocCif = 10;

const QList<QPair<QString, QString>> kColonneSubTotali{
    {"CodVoceSpesa", " "},
    {"CodSottoVoceSpesa", " "},
    {"Descrizione", "Sotto-Voce di Spesa"},
    {"SubTotaleQPEuro", "Totale E."},
};

// Shows the columns of the list in its order under their captions; hides
// the others.
void mostraColonne(QTableView* griglia, kl::RecordsetModel& dati, GridCaptions& didascalie,
                   const QList<QPair<QString, QString>>& colonne) {
    QHeaderView* testata = griglia->horizontalHeader();
    for (int colonna = 0; colonna < dati.columnCount(); ++colonna) griglia->setColumnHidden(colonna, true);
    int posizione = 0;
    for (const auto& [campo, didascalia] : colonne) {
        for (int colonna = 0; colonna < dati.columnCount(); ++colonna) {
            if (dati.fieldName(colonna).compare(campo, Qt::CaseInsensitive) != 0) continue;
            didascalie.setCaption(colonna, didascalia);
            testata->moveSection(testata->visualIndex(colonna), posizione++);
            griglia->setColumnHidden(colonna, false);
            break;
        }
    }
}

// Selects an entry of a list from code; its choice is run by the caller.
void seleziona(QComboBox* lista, int indice) {
    const QSignalBlocker blocco(lista);
    lista->setCurrentIndex(indice);
}

}  // namespace rendicon_window

// A choice being processed: the selection frame is disabled until the
// outermost choice ends; with the busy indication, the hourglass and the
// wait panel are shown (and painted) meanwhile and the list's tooltip
// becomes the chosen entry.
class Rendicon::SceltaInCorso {
public:
    SceltaInCorso(Rendicon& finestra, QComboBox* lista, bool attesa) : w_(finestra), attesa_(attesa && lista) {
        if (w_.scelte_++ == 0) w_.ui->FrSelezione->setEnabled(false);
        if (attesa_) {
            PuntatoreAttesa();
            w_.ui->Panel_Attesa->show();
            kl::DoEvents();
            if (lista) lista->setToolTip(lista->currentText());
        }
    }
    ~SceltaInCorso() {
        if (attesa_) {
            PuntatoreNormale();
            w_.ui->Panel_Attesa->hide();
        }
        if (--w_.scelte_ == 0) w_.ui->FrSelezione->setEnabled(true);
    }
    SceltaInCorso(const SceltaInCorso&) = delete;
    SceltaInCorso& operator=(const SceltaInCorso&) = delete;

private:
    Rendicon& w_;
    bool attesa_;
};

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

// ---- Editing ------------------------------------------------------------

kl::Variant Rendicon::cellaGriglia(int colonna) const {
    const QModelIndex corrente = ui->GridRiepilogo->currentIndex();
    if (!rsGrigliaQuoteParte || !corrente.isValid())
        throw kl::AppError(3021, QStringLiteral("Nessun record corrente."));
    return rsGrigliaQuoteParte->value(corrente.row(), colonna);
}

// The grid's row of CodGiustificativoCorrente becomes its current row.
void Rendicon::posizionaGriglia() {
    if (!rsGrigliaQuoteParte) return;
    for (int riga = 0; riga < rsGrigliaQuoteParte->rowCount(); ++riga) {
        if (CampoInNumero(rsGrigliaQuoteParte->value(riga, rendicon_window::kColonnaCodGiustificativo)) ==
            CodGiustificativoCorrente) {
            ui->GridRiepilogo->selectRow(riga);
            return;
        }
    }
}

// Opens the grid's current quote share in the receipt frame. An error (no
// row chosen) ends it without a message; an item the directive's chart no
// longer holds ends the program.
void Rendicon::Cmd_Modifica_Click() {
    if (!rsQuoteParte || rsQuoteParte->recordCount() == 0) {
        kl::MsgBox(QStringLiteral("Attenzione: nessuna quota parte da modificare."), kl::vbCritical,
                   QStringLiteral("Modifica Quota Parte"));
        return;
    }
    try {
        PuntatoreAttesa();
        CodGiustificativoCorrente =
            static_cast<qint32>(kl::CLng(cellaGriglia(rendicon_window::kColonnaCodGiustificativo)));
        rsQuoteParte->requery();
        rsQuoteParte->findFirst(QStringLiteral("CodGiustificativo = ") + QString::number(CodGiustificativoCorrente));
        AggiornaDati();
        const bool cif = VoceRiepilogoCIF(CampoInStringa(cellaGriglia(rendicon_window::kColonnaVoce), "str"));
        ui->lblNumDocVid->setVisible(cif);
        ui->txtNumDocVid->setVisible(cif);
        ui->lblVidimaAll->setVisible(!cif);
        ui->cmdVidimaAll->setVisible(!cif);
        ui->FrameVidim->setVisible(!cif);
        ui->FrImportoRiconosciuto->show();
        ui->FrImportoRiconosciuto->raise();
        ui->Cmd_Modifica->setEnabled(false);
        ui->Cmd_Salva->setEnabled(!PraticaBloccata);
        ui->cmd_Annulla->setEnabled(true);
        ModoMaschera = QStringLiteral("Modifica");
        ui->Picture2->setEnabled(false);
        ui->Picture3->setEnabled(false);
        ui->CmdEsci->setEnabled(false);
        ui->CmdEsci->setIcon(Immagini::instance().immagine(QStringLiteral("imgExitD")));
        PuntatoreNormale();
        if (IsCIFaForfait()) {
            kl::MsgBox(QStringLiteral("La quota parte selezionata è relativa ai costi indiretti di funzionamento "
                                      "gestiti in modalità 'a FORFAIT'.\r\nL'importo riconosciuto viene calcolato in "
                                      "modo automatico e non è modificabile."),
                       kl::vbInformation, QStringLiteral("Quota parte CIF a Forfait"));
            ui->txt_QuotaRiconosciuta->setEnabled(false);
            ui->Cmd_Salva->setEnabled(false);
        } else {
            ui->txt_QuotaRiconosciuta->setEnabled(true);
            ui->txt_QuotaRiconosciuta->setFocus();
            ui->Cmd_Salva->setEnabled(!PraticaBloccata);
        }
    } catch (const kl::AppError&) {
        PuntatoreNormale();
    }
}

void Rendicon::Cmd_Salva_Click() {
    try {
        salvaQuotaParte();
    } catch (const kl::AppError&) {
        // The save stops at the failing step; what was written stays.
        PuntatoreNormale();
    }
}

void Rendicon::salvaQuotaParte() {
    if (AttivitaCertificato633(g_IdAttivita))
        kl::MsgBox(righeMessaggio(
            {QStringLiteral("Il corso selezionato è già stato gestito nella sezione RICONOSCIUTO."),
             QStringLiteral("Se le modifiche apportate non dovessero risultare coerenti con gli importi già inseriti,"),
             QStringLiteral("non sarà possibile procedere alla stampa del modello R1.")}));
    PuntatoreAttesa();
    const auto rifiuta = [this](const QString& testo) {
        PuntatoreNormale();
        kl::MsgBox(testo, kl::vbCritical, QStringLiteral("Verifica dati"));
    };
    if (ui->txt_QuotaRiconosciuta->text().isEmpty()) {
        rifiuta(QStringLiteral("Attenzione manca l'importo della quota parte ."));
        ui->txt_QuotaRiconosciuta->setFocus();
        return;
    }
    const double riconosciuto = kl::CDbl(ui->txt_QuotaRiconosciuta->text());
    if (kl::CDbl(ui->txt_importoEuro->text()) < riconosciuto) {
        rifiuta(QStringLiteral("Attenzione l'importo riconosciuto non puo' superare quello della quota parte ."));
        ui->txt_QuotaRiconosciuta->setFocus();
        return;
    }
    // The count is a 16-bit whole number: a larger one is refused here,
    // before anything is written.
    const QString testoDocumenti = ui->txtNumDocVid->text();
    kl::Variant documenti = kl::Variant::null();
    if (!testoDocumenti.isEmpty()) {
        const double numero = kl::IsNumeric(testoDocumenti) ? kl::roundHalfEven(kl::CDbl(testoDocumenti), 0) : -1;
        if (numero < 0 || numero > 32767) {
            rifiuta(QStringLiteral("Il numero di documenti vidimati deve essere un numero intero da 0 a 32767."));
            ui->txtNumDocVid->setFocus();
            return;
        }
        documenti = kl::CInt(numero);
    }

    const auto rs = databaseAperto(g_cnVX7310)
                        .openRecordset(QStringLiteral("SELECT * FROM GiustifCorsi WHERE CodGiustificativo = ") +
                                           QString::number(kl::CLng(ui->txtCodGiustificativo->text())),
                                       kl::RecordsetType::Dynaset);
    // The columns written must still hold what the share showed when it was
    // opened: a change made meanwhile is not overwritten.
    bool cambiata = false;
    if (rsQuoteParte && !rsQuoteParte->eof() && !rsQuoteParte->bof()) {
        for (const char* campo : {"RiconosciutoQuotaParte", "TotDocumentiCif", "QPdelegata"})
            cambiata = cambiata ||
                       CampoInStringa(rs->field(campo), "str") != CampoInStringa(rsQuoteParte->field(campo), "str");
    }
    rs->edit();
    rs->setField(u"RiconosciutoQuotaParte", riconosciuto);
    if (!testoDocumenti.isEmpty()) rs->setField(u"TotDocumentiCif", documenti);
    if (CampoInStringa(rs->field(u"AnnualitaCIF"), "str") == QLatin1String("9999"))
        rs->setField(u"TotDocumentiCif", kl::Variant::null());
    const bool delegata = ui->ChkQPdelegata->isEnabled() && ui->ChkQPdelegata->isChecked();
    rs->setField(u"QPdelegata", delegata ? QStringLiteral("S") : QStringLiteral("N"));
    try {
        if (cambiata) kl::raiseDbError(kl::dberr::RowChangedSinceRead);
        rs->update();
    } catch (const kl::AppError& e) {
        if (e.number() != kl::dberr::RowChangedSinceRead) throw;
        kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore in fase di salvataggio."),
                                   QStringLiteral("Il record in oggetto è stato modificato da un altro utente."),
                                   QStringLiteral("Prendere visione delle variazioni.")}));
        rs->cancelUpdate();
        rs->close();
        PuntatoreNormale();
        // Closed, so that opening it again shows the data as they are.
        unload();
        return;
    }
    CodGiustificativoCorrente = static_cast<qint32>(kl::CLng(rs->field(u"CodGiustificativo")));
    rs->close();
    // The CIF rule may ask to remove or lower a CIF share; the save stays.
    ControllaPercentualeCIFAttivita(g_IdAttivita);
    ModoMaschera = QStringLiteral("Navigazione");
    if (rsQuoteParte) rsQuoteParte->requery();
    ui->MaskData->clear();
    const qint32 salvato = CodGiustificativoCorrente;
    CaricaGrigliaQuoteParte();
    CodGiustificativoCorrente = salvato;
    posizionaGriglia();
    PuntatoreNormale();
    ui->FrImportoRiconosciuto->hide();
    AbilitaNavigazione();
    CaricaTotaliRiconosciuti();
}

void Rendicon::cmd_Annulla_Click() {
    if (ui->Cmd_Salva->isEnabled() && kl::MsgBox(QStringLiteral("Confermi l'annullamento dell'operazione?"),
                                                 kl::vbYesNo, QStringLiteral("Quote Parte")) != kl::Answer::Yes)
        return;
    ui->FrImportoRiconosciuto->hide();
    ui->optCIFno->setEnabled(true);
    ui->optCIFsi->setEnabled(DirettivaConVociCIF());
    if (ModoMaschera == QLatin1String("Modifica")) AbilitaNavigazione();
}

// Brings the item and sub-item lists to the grid's current quote share and
// shows it. Without a current row nothing changes and nothing is said.
void Rendicon::cmd_ritorna_Click() {
    try {
        if (CampoInStringa(cellaGriglia(rendicon_window::kColonnaGrupOpe), "str").isEmpty()) return;
        PuntatoreAttesa();
        const QString voce = CampoInStringa(cellaGriglia(rendicon_window::kColonnaVoce), "str");
        const QString sottoVoce = CampoInStringa(cellaGriglia(rendicon_window::kColonnaSottoVoce), "str");
        const QString descrizione = CampoInStringa(cellaGriglia(rendicon_window::kColonnaDescrizioneSottoVoce), "str");
        const qint32 quota = static_cast<qint32>(kl::CLng(cellaGriglia(rendicon_window::kColonnaCodGiustificativo)));
        const std::optional<QString> nomeVoce = DescrizioneVoceSpesa(voce);
        const int indiceVoce = nomeVoce ? ui->CmbVocediSpesa->findText(voce + QStringLiteral(" - ") + *nomeVoce) : -1;
        if (indiceVoce >= 0) {
            rendicon_window::seleziona(ui->CmbVocediSpesa, indiceVoce);
            CmbVocediSpesa_Click();
            const int indiceSottoVoce =
                ui->cmbSottoVocediSpesa->findText(sottoVoce + QStringLiteral(" - ") + descrizione);
            if (indiceSottoVoce >= 0) {
                rendicon_window::seleziona(ui->cmbSottoVocediSpesa, indiceSottoVoce);
                cmbSottoVocediSpesa_Click();
            }
        } else {
            if (!nomeVoce)
                kl::MsgBox(QStringLiteral("ATTENZIONE: Codice Voce di Spesa non trovato. Contattare il servizio di "
                                          "assistenza V.M.T., riportando questo messaggio."),
                           kl::vbCritical, QStringLiteral("Ritorna"));
            rendicon_window::seleziona(ui->CmbVocediSpesa, 0);
            CmbVocediSpesa_Click();
        }
        // The choices started again from the first share: back to this one.
        CodGiustificativoCorrente = quota;
        if (rsQuoteParte && !rsQuoteParte->eof()) {
            rsQuoteParte->findFirst(QStringLiteral("CodGiustificativo = ") + QString::number(quota));
            if (rsQuoteParte->noMatch()) {
                rsQuoteParte->moveLast();
                rsQuoteParte->moveNext();
            }
        }
        AggiornaDati();
        PuntatoreNormale();
    } catch (const kl::AppError&) {
        CodGiustificativoCorrente = 0;
        PuntatoreNormale();
    }
}

// The command area back to browsing.
void Rendicon::AbilitaNavigazione() {
    ui->Picture2->setEnabled(true);
    ui->Picture3->setEnabled(true);
    ui->Cmd_Modifica->setEnabled(true);
    ui->Cmd_Salva->setEnabled(false);
    ui->cmd_Annulla->setEnabled(false);
    ui->CmdEsci->setEnabled(true);
    ui->CmdEsci->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
}

// ---- Stamping, zeroing, completeness, parent course and exit ------------

// The receipt of the current quote share, as the share links it.
ChiaveGiustificativo Rendicon::giustificativoCorrente() const {
    if (!rsQuoteParte || rsQuoteParte->eof() || rsQuoteParte->bof())
        throw kl::AppError(3021, QStringLiteral("Nessun record corrente."));
    const kl::Recordset& rs = *rsQuoteParte;
    return {CampoInStringa(rs.field(u"GrupOpe"), "str"), static_cast<qint32>(CampoInNumero(rs.field(u"Operatore"))),
            CampoInStringa(rs.field(u"ProgrGiustificativo"), "str"), CampoInStringa(rs.field(u"AnnualitaCIF"), "str")};
}

// The quote-share record read again, on CodGiustificativoCorrente, shown.
void Rendicon::riposizionaQuoteParte() {
    if (!rsQuoteParte) return;
    rsQuoteParte->requery();
    if (!rsQuoteParte->eof())
        rsQuoteParte->findFirst(QStringLiteral("CodGiustificativo = ") + QString::number(CodGiustificativoCorrente));
    AggiornaDati();
}

void Rendicon::CmdVidima_Click() {
    if (ui->ChkVidimato->isChecked()) return;
    ImpostaVidimazione(giustificativoCorrente(), true);
    riposizionaQuoteParte();
    kl::MsgBox(QStringLiteral("Vidimazione del Giustificativo registrata."));
}

void Rendicon::CmdNotVidima_Click() {
    if (!ui->ChkVidimato->isChecked()) return;
    ImpostaVidimazione(giustificativoCorrente(), false);
    riposizionaQuoteParte();
}

void Rendicon::cmdVidimaAll_Click() {
    if (kl::MsgBox(QStringLiteral("Verranno vidimati tutti i giustificativi presenti nella griglia."), kl::vbYesNo,
                   QStringLiteral("Vidimazione")) != kl::Answer::Yes)
        return;
    VidimaGiustificativiGriglia(selezione(false));
    const qint32 corrente = CodGiustificativoCorrente;
    CaricaGrigliaQuoteParte();
    CodGiustificativoCorrente = corrente;
    posizionaGriglia();
    if (rsQuoteParte) {
        rsQuoteParte->requery();
        if (!rsQuoteParte->eof())
            rsQuoteParte->findFirst(QStringLiteral("CodGiustificativo = ") + QString::number(corrente));
    }
    CaricaTotaliRiconosciuti();
}

void Rendicon::CmdAzzera_Click() {
    const QString progressivo = giustificativoCorrente().ProgrGiustificativo;
    if (RiconosciutoSuAltraPraticaTrasmessa(progressivo) &&
        kl::MsgBox(QStringLiteral("Attenzione: il giustificativo ha quote parte (con ImportoRiconosciuto maggiore di "
                                  "zero) su un'altra pratica di cui è già stato stampato il modello R1. Proseguendo "
                                  "tali quote parte non possono essere azzerate. Procedere?"),
                   kl::vbYesNo, QStringLiteral("Azzeramento")) != kl::Answer::Yes)
        return;
    if (kl::MsgBox(QStringLiteral("Confermando l'operazione tutti gli importi riconosciuti delle quote parte del "
                                  "giustificativo (su questa pratica) verranno posti uguali a zero. Proseguire?"),
                   kl::vbYesNo, QStringLiteral("Azzeramento Importi Riconosciuti.")) != kl::Answer::Yes)
        return;
    AzzeraRiconosciutoGiustificativo(ui->txtProgrGiustificativo->text(), g_NumPratica);
    if (rsGrigliaQuoteParte) rsGrigliaQuoteParte->requery();
    posizionaGriglia();
    riposizionaQuoteParte();
    kl::MsgBox(QStringLiteral("Azzeramento effettuato."));
}

void Rendicon::cmdCorsoPadre_Click() {
    PuntatoreAttesa();
    CorsoPadre::instance().showModal();
}

// The recognised percentages of the activity; modules of a project are
// referred to the project. A reading that fails shows no summary.
void Rendicon::cmd_TotQQPPdelegate_Click() {
    const QString titolo = QStringLiteral("Modulo Apprendistato");
    if (CorsoAccorpatoDir13(g_IdAttivita)) {
        kl::MsgBox(QStringLiteral("Per i moduli della direttiva apprendistato occore fare riferimento al Progetto."),
                   kl::vbInformation, titolo);
        return;
    }
    if (CorsoAccorpatoL2(g_IdAttivita)) {
        kl::MsgBox(QStringLiteral("La funzionalità è attiva solo per i Progetti."), kl::vbInformation, titolo);
        return;
    }
    kl::MsgBox(TestoRiepilogoPercentuali(g_IdAttivita), kl::vbOKOnly,
               QStringLiteral("Riepilogo Percentuali importi Riconosciuti"));
}

void Rendicon::CmdCTRLcompil_Click() {
    if (ControllaCompilazioneQuoteParte(g_NumPratica)) {
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("La compilazione di questa sezione è completa."),
                        QStringLiteral("NOTA: i controlli sulle percentuali di Realizzazione, Delega e CIF "),
                        QStringLiteral("vengono ora  effettuati nella sezione 'Dati Riconosciuto "
                                       "Certificato'.")}),
                   kl::vbInformation, QStringLiteral("Gestione riconosciuto quote parte COMPLETA"));
    } else {
        kl::MsgBox(QStringLiteral("Non sarà possibile procedere alla trasmissione del mod. R1."), kl::vbInformation,
                   QStringLiteral("Gestione riconosciuto quote parte NON COMPLETA"));
    }
}

// Warns, per reported activity, where the trainees' income and the CIF
// exceed the other recognised amounts, then closes the window.
void Rendicon::mostraAttesa(bool visibile) {
    if (visibile)
        ui->PrgBar->setValue(0);
    else
        ui->PrgBar->setValue(1);
    ui->PanAttesa->setVisible(visibile);
    ui->PanAttesa->repaint();
}

void Rendicon::mostraEstrazione(bool visibile) {
    ui->Panel_Attesa->setVisible(visibile);
    ui->Panel_Attesa->repaint();
}

void Rendicon::CmdAmmissibili_Click() {
    if (g_RendicontoTrasmesso) {
        kl::MsgBox(QStringLiteral(
                       "E' già stata effettuata la stampa del modello R1. La funzionalità non è disponibile."),
                   kl::vbInformation, QStringLiteral("Funzione non attivabile"));
        return;
    }
    if (kl::MsgBox(QStringLiteral("Confermando l'operazione verrà effettuato lo scarico dei dati di ammissibilità dei "
                                  "giustificativi.\r\nProcedere con lo scarico?\r\n(Nessuna altra postazione di VX7310 "
                                  "deve essere connessa)."),
                   kl::vbYesNo, QStringLiteral("Conferma scarico dati giustificativi")) != kl::Answer::Yes)
        return;
    {
        // The window's connection comes back shared however this ends; the
        // lists, whose records lived on the connection closed here, are
        // reloaded on it.
        TenutaEsclusivaVX7310 tenuta;
        if (tenuta.concessa()) AcquisisciGiustificativiNonAmissibili(*this);
        repaint();
    }
    CaricaQuoteParte();
    CaricaGrigliaQuoteParte();
}

void Rendicon::cmdStQQPPDifferenza_Click() {
    if (!EsistonoQuoteParteVariate(g_NumPratica)) {
        kl::MsgBox(QStringLiteral("Per tutte le quote parte gli importi quota parte e riconosciuto coincidono. "
                                  "Nessuna stampa effettuabile."),
                   kl::vbOKOnly);
        return;
    }
    if (kl::MsgBox(QStringLiteral("Confermando l'operazione verrà effettuata la stampa delle quote parte per le "
                                  "quali gli importi della quota parte e quello riconosciuto differiscono."),
                   kl::vbYesNo, QStringLiteral("Stampa quota parte con riconosciuto diverso.")) != kl::Answer::Yes)
        return;
    if (!EseguiStampa({.titolo = QString(), .nomeStampa = QStringLiteral("Quote parte con riconosciuto diverso")},
                      [] { StampaQQPPdelta(); }))
        return;
    kl::MsgBox(QStringLiteral("Stampa effettuata"), kl::vbOKOnly);
}

void Rendicon::CmdStBozza5C_Click() {
    if (kl::MsgBox(QStringLiteral("Effettuare la stampa per l'attività selezionata? Per poter effettuare la stampa ") +
                       QStringLiteral("nessuna postazione di VX7310 deve essere connessa."),
                   kl::vbYesNo, QStringLiteral("Bozza SEZ. 5C")) != kl::Answer::Yes)
        return;
    // An error of a step is told as "number - description" and ends its
    // step; the hold gives the window its connection back, shared, however
    // the prints end.
    const auto passo = [](const std::function<void()>& azione) {
        try {
            azione();
            return true;
        } catch (const kl::AppError& e) {
            PuntatoreNormale();
            kl::MsgBox(e.numberAndDescription(), kl::vbOKOnly);
            return false;
        }
    };
    {
        TenutaEsclusivaVX7310 tenuta;
        if (tenuta.concessa())
            EseguiStampa({.titolo = QStringLiteral("Bozza SEZ. 5C"), .nomeStampa = QStringLiteral("Bozza Sez. 5C")},
                         [this, &passo] {
                             if (passo([this] {
                                     if (DirettivaAssocMacrovoci())
                                         StampaBozzaSez5CAssoc(CRStampa5C);
                                     else
                                         StampaBozzaSez5C(CRStampa5C);
                                 }))
                                 passo([this] { StampaRiepilogoSez5C(CRStampa5C); });
                         });
    }
    // The window's records lived on the connection closed above.
    cmbCorsi_Click();
}

void Rendicon::CmdEsci_Click() {
    if (!g_RendicontoTrasmesso && DirettivaCorrenteGestisceCommittenti()) {
        QList<qint32> attivita;
        const auto rs = databaseAperto(g_dbKL5500)
                            .openRecordset(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                               sqlTesto(g_NumPratica) + QStringLiteral(" AND Rendicontato = 'S'"),
                                           kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) attivita.append(static_cast<qint32>(kl::CLng(rs->field(0))));
        rs->close();
        QStringList elenco;
        for (const qint32 id : attivita) {
            const double A = RiconosciutoQQPPTotale(id);
            const double B = RiconosciutoQQPPRedditoAllievi(id);
            const double C = RiconosciutoQQPPCIFForfait(id);
            const double S = B + C;
            const double R = A - S;
            if (R < S)
                elenco << QString()
                       << QStringLiteral("Corso ") + QString::number(id) + QStringLiteral(":  ") + kl::CStr(B) +
                              QStringLiteral(" + ") + kl::CStr(C) + QStringLiteral(" = ") + kl::CStr(S) +
                              QStringLiteral(" > ") + kl::CStr(R);
        }
        if (!elenco.isEmpty()) {
            QStringList
                righe{QStringLiteral("Per le seguenti attività la sommatoria degli importi riconosciuti "),
                      QStringLiteral(
                          "delle quote parte relative al Reddito Allievi, sommata alla quota parte relativa ai "),
                      QStringLiteral(
                          "Costi Indiretti di Funzionamento, supera la sommatoria degli importi riconosciuti "),
                      QStringLiteral("delle restanti quote parte "),
                      QString(),
                      QStringLiteral("     RedditoAllieviRiconosciuto + CostiIndirettiRiconosciuti = somma > "
                                     "RestanteImportoRiconosciuto ")};
            righe << elenco << QString()
                  << QStringLiteral("Se questa situazione non verrà corretta non sarà possibile compilare ")
                  << QStringLiteral("la sezione Riconosciuto.");
            kl::MsgBox(righeMessaggio(righe), kl::vbInformation,
                       QStringLiteral("Verifica importi riconosciuti Quote Parte"));
        }
    }
    unload();
}

// ---- Selection ----------------------------------------------------------

void Rendicon::CaricaOperazioni() {
    ui->cmbOperazione->clear();
    ui->cmbOperazione->addItem(QString());
    ui->cmbOperazione->addItems(OperazioniPratica(g_NumPratica));
    if (ui->cmbOperazione->count() <= 1) {
        ui->cmbOperazione->hide();
        ui->lblOperazione->hide();
    } else {
        ui->cmbOperazione->addItem(QStringLiteral("Tutte"));
    }
    rendicon_window::seleziona(ui->cmbOperazione, -1);
}

void Rendicon::CaricaAttivita() {
    const QList<AttivitaElenco> elenco = AttivitaQuoteParte(ui->cmbOperazione->currentText());
    ui->cmbCorsi->clear();
    QList<qint32> attivita;
    for (const AttivitaElenco& voce : elenco) {
        ui->cmbCorsi->addItem(voce.testo);
        attivita.append(voce.IdAttivita);
    }
    if (!attivita.isEmpty()) VettAttivita = attivita;
    rendicon_window::seleziona(ui->cmbCorsi, -1);
}

void Rendicon::cmbOperazione_Click() {
    if (ui->cmbOperazione->currentText().isEmpty()) return;
    SceltaInCorso scelta(*this, ui->cmbOperazione, false);
    CaricaAttivita();
}

void Rendicon::cmbCorsi_Click() {
    {
        SceltaInCorso scelta(*this, ui->cmbCorsi, true);
        CaricaDatiAttivita();
        CaricaPartner();
        LeggiVoceSottoVoce();
        CaricaQuoteParte();
        CaricaSubTotaliQuoteParte();
        CaricaGrigliaQuoteParte();
        CaricaTotaliRiconosciuti();
    }
    ModoMaschera = QStringLiteral("Navigazione");
}

void Rendicon::CaricaDatiAttivita() {
    g_IdAttivita = VettAttivita.value(ui->cmbCorsi->currentIndex());
    const TestataAttivita testata = LeggiTestataAttivita(g_IdAttivita);
    g_IdCorsoPadre = testata.IdCorsoPadre;
    g_Componente = testata.Componente;
    g_IndirizzoCorso = testata.IndirizzoCorso;
    ui->lblDenComp->setText(g_IndirizzoCorso);
    ui->lblComp->setText(QString::number(g_Componente));
    ui->cmdCorsoPadre->setEnabled(g_IdCorsoPadre != -1);
    CaricaComboVociSpesa();
}

void Rendicon::CaricaPartner() {
    ui->cmbPartner->clear();
    ui->cmbPartner->addItem(QString());
    ui->cmbPartner->addItems(PartnerAttivita(g_IdAttivita));
    if (ui->cmbPartner->count() == 1) {
        ui->cmbPartner->clear();
        ui->cmbPartner->addItem(
            QStringLiteral("Non sono presenti partner collegati a corsi della pratica selezionata."));
    }
    rendicon_window::seleziona(ui->cmbPartner, 0);
    cmbPartner_Click();
}

void Rendicon::cmbPartner_Click() {
    const QString scelto = ui->cmbPartner->currentText();
    if (ui->cmbPartner->count() <= 1 || scelto.isEmpty()) {
        FiltroPartner.clear();
        return;
    }
    SceltaInCorso scelta(*this, ui->cmbPartner, false);
    FiltroPartner = scelto.section(QLatin1Char(' '), 0, 0).trimmed();
    ui->optCIFno->setEnabled(false);
    ui->optCIFsi->setEnabled(false);
    ui->cmbSottoVocediSpesa->setEnabled(false);
    CaricaQuoteParteFiltroPartner();
    CaricaGrigliaQuotePartePartner();
}

void Rendicon::CmbVocediSpesa_Click() {
    {
        SceltaInCorso scelta(*this, ui->CmbVocediSpesa, true);
        if (ui->cmbPartner->count() > 0) {
            rendicon_window::seleziona(ui->cmbPartner, 0);
            cmbPartner_Click();
        }
        const QString voce = ui->CmbVocediSpesa->currentText();
        const VistaQuoteParte vista = VistaDiVoce(voce);
        if (vista != VistaQuoteParte::Voce) {
            ui->cmbSottoVocediSpesa->clear();
            ui->cmbSottoVocediSpesa->addItem(SottoVoceDiVista(vista));
            rendicon_window::seleziona(ui->cmbSottoVocediSpesa, 0);
            cmbSottoVocediSpesa_Click();
            ui->optCIFno->setEnabled(false);
            ui->optCIFsi->setEnabled(false);
            ui->cmbSottoVocediSpesa->setEnabled(false);
        } else {
            const QStringList sottoVoci = SottoVociSpesaAttivita(g_IdAttivita, voce.left(2).trimmed());
            ui->cmbSottoVocediSpesa->clear();
            ui->cmbSottoVocediSpesa->addItems(sottoVoci);
            ui->optCIFno->setEnabled(true);
            ui->optCIFsi->setEnabled(true);
            ui->cmbSottoVocediSpesa->setEnabled(true);
            if (!sottoVoci.isEmpty()) {
                rendicon_window::seleziona(ui->cmbSottoVocediSpesa, 0);
                cmbSottoVocediSpesa_Click();
            }
            LeggiVoceSottoVoce();
        }
        if (!g_PrimaAttivazioneSez1) {
            CaricaQuoteParte();
            CaricaGrigliaQuoteParte();
        }
    }
}

void Rendicon::cmbSottoVocediSpesa_Click() {
    {
        SceltaInCorso scelta(*this, ui->cmbSottoVocediSpesa, true);
        LeggiVoceSottoVoce();
        if (!g_PrimaAttivazioneSez1) {
            CaricaQuoteParte();
            CaricaGrigliaQuoteParte();
        }
    }
    ImpostaVidimazionePerVoce();
}

// The stamping controls and the grid's stamp and CIF-count columns by the
// chosen entry of the expense-item list.
void Rendicon::ImpostaVidimazionePerVoce() {
    const QString voce = ui->CmbVocediSpesa->currentText();
    const auto colonne = [this](bool vidimato, bool numDocCif) {
        colonnaVidimato_ = vidimato;
        colonnaNumDocCif_ = numDocCif;
        mostraColonneVidimazione();
    };
    if (VistaDiVoce(voce) == VistaQuoteParte::Tutte) {
        ui->lblVidimaAll->show();
        ui->cmdVidimaAll->show();
        colonne(true, true);
        return;
    }
    const bool cif = VoceSpesaCIF(voce, CodVoceSelezionata);
    ui->lblVidimaAll->setVisible(!cif);
    ui->cmdVidimaAll->setVisible(!cif);
    ui->FrameVidim->setVisible(!cif);
    ui->lblNumDocVid->setVisible(cif);
    ui->txtNumDocVid->setVisible(cif);
    colonne(!cif, cif);
}

// The grid's stamp and CIF-count columns as the chosen item wants them,
// whatever rebinding the grid showed.
void Rendicon::mostraColonneVidimazione() {
    ui->GridRiepilogo->setColumnHidden(rendicon_window::kColonnaVidimato, !colonnaVidimato_);
    ui->GridRiepilogo->setColumnHidden(rendicon_window::kColonnaNumDocCif, !colonnaNumDocCif_);
}

void Rendicon::LeggiVoceSottoVoce() {
    if (VistaDiVoce(ui->CmbVocediSpesa->currentText()) != VistaQuoteParte::Voce) {
        CodVoceSelezionata = QStringLiteral("0");
        CodSottoVoceSelezionata = QStringLiteral("0");
    } else {
        CodVoceSelezionata = ui->CmbVocediSpesa->currentText().left(2).trimmed();
        CodSottoVoceSelezionata = ui->cmbSottoVocediSpesa->currentText().left(2).trimmed();
    }
    CodGiustificativoCorrente = 0;
}

// ---- Lists and grids ----------------------------------------------------

void Rendicon::CaricaComboVociSpesaCIF() {
    riempiVociSpesa(ui->optCIFno->isChecked() ? QuoteCIF::SenzaCIF : QuoteCIF::SoloCIF);
}

void Rendicon::CaricaComboVociSpesa() { riempiVociSpesa(QuoteCIF::Tutte); }

// The CIF options: the items of the flat-rate CIF shares ("SI") or of the
// others ("NO"); the item choice of the "all" view follows.
void Rendicon::optCIF_Click() {
    CaricaComboVociSpesaCIF();
    ui->GridRiepilogo->viewport()->update();
}

bool Rendicon::IsCIFaForfait() const { return ::IsCIFaForfait(ui->txtProgrGiustificativo->text()); }

void Rendicon::riempiVociSpesa(QuoteCIF quote) {
    ui->CmbVocediSpesa->clear();
    ui->cmbSottoVocediSpesa->clear();
    const QStringList voci = VociSpesaAttivita(g_IdAttivita, quote);
    ui->CmbVocediSpesa->addItem(kVistaTutte);
    if (AttivitaConVociDelega(g_IdAttivita)) ui->CmbVocediSpesa->addItems({kVistaDelegate, kVistaDelegabili});
    ui->CmbVocediSpesa->addItems(voci);
    rendicon_window::seleziona(ui->CmbVocediSpesa, 0);
    CmbVocediSpesa_Click();
}

SelezioneQuoteParte Rendicon::selezione(bool conPartner) const {
    return {g_IdAttivita, ui->CmbVocediSpesa->currentText(), CodVoceSelezionata, CodSottoVoceSelezionata,
            conPartner ? FiltroPartner : QString()};
}

void Rendicon::CaricaQuoteParte() { caricaQuoteParte(false); }
void Rendicon::CaricaQuoteParteFiltroPartner() { caricaQuoteParte(true); }

void Rendicon::caricaQuoteParte(bool conPartner) {
    if (rsQuoteParte) rsQuoteParte->close();
    rsQuoteParte.reset();
    // Nothing to zero until a quote share is shown (AggiornaDati).
    ui->CmdAzzera->setEnabled(false);
    if (CodVoceSelezionata.isEmpty() || CodSottoVoceSelezionata.isEmpty()) return;
    rsQuoteParte = databaseAperto(g_cnVX7310)
                       .openRecordset(SqlQuoteParte(selezione(conPartner), false), kl::RecordsetType::Snapshot);
    if (rsQuoteParte->eof()) return;
    if (CodGiustificativoCorrente != 0) {
        rsQuoteParte->findFirst(QStringLiteral("CodGiustificativo = ") + QString::number(CodGiustificativoCorrente));
        // No match leaves the record past its last row.
        if (rsQuoteParte->noMatch()) {
            rsQuoteParte->moveLast();
            rsQuoteParte->moveNext();
        }
    } else {
        CodGiustificativoCorrente = static_cast<qint32>(kl::CLng(rsQuoteParte->field(u"CodGiustificativo")));
    }
}

void Rendicon::CaricaGrigliaQuoteParte() { caricaGriglia(false); }
void Rendicon::CaricaGrigliaQuotePartePartner() { caricaGriglia(true); }

void Rendicon::caricaGriglia(bool conPartner) {
    ui->GridRiepilogo->setModel(nullptr);
    didascalieGriglia_->setSourceModel(nullptr);
    rsGrigliaQuoteParte.reset();
    if (CodVoceSelezionata.isEmpty() || CodSottoVoceSelezionata.isEmpty()) return;
    rsGrigliaQuoteParte = std::make_unique<kl::RecordsetModel>(g_cnVX7310, SqlQuoteParte(selezione(conPartner), true));
    CaricaSubTotaliQuoteParte();
}

void Rendicon::CaricaSubTotaliQuoteParte() {
    namespace rw = rendicon_window;
    ui->dbGridSubTotali->setModel(nullptr);
    didascalieSubTotali_->setSourceModel(nullptr);
    rsSubTotaliQP =
        std::make_unique<kl::RecordsetModel>(g_cnVX7310,
                                             QStringLiteral("SELECT * FROM QrySubTotaliQP WHERE IdAttivita = ") +
                                                 QString::number(g_IdAttivita) +
                                                 QStringLiteral(" ORDER BY CodVoceSpesa, CodSottoVoceSpesa"));
    rsSubTotaliQP->setColumnFormat(QStringLiteral("SubTotaleQPEuro"), rw::kFormatoEuro);
    didascalieSubTotali_->setSourceModel(rsSubTotaliQP.get());
    ui->dbGridSubTotali->setModel(didascalieSubTotali_);
    rw::mostraColonne(ui->dbGridSubTotali, *rsSubTotaliQP, *didascalieSubTotali_, rw::kColonneSubTotali);

    if (rsGrigliaQuoteParte) {
        for (const char* campo : {"QuotaParteEuro", "RiconosciutoQuotaParte"})
            rsGrigliaQuoteParte->setColumnFormat(QString::fromLatin1(campo), rw::kFormatoEuro);
        didascalieGriglia_->setSourceModel(rsGrigliaQuoteParte.get());
        ui->GridRiepilogo->setModel(didascalieGriglia_);
        rw::mostraColonne(ui->GridRiepilogo, *rsGrigliaQuoteParte, *didascalieGriglia_, rw::kColonneGriglia);
        mostraColonneVidimazione();
        // As with a grid bound to its list, the grid has a current row: the
        // current quote share's when listed, else the first; the commands
        // that read the grid's row work on it.
        if (rsGrigliaQuoteParte->rowCount() > 0) {
            ui->GridRiepilogo->selectRow(0);
            posizionaGriglia();
        }
    }
    ui->txt_Tot->setText(TotaleQuoteParteAttivita(g_IdAttivita));
    txt_Tot_Change();
}

void Rendicon::txt_Tot_Change() {
    FormattaImportoDigitato(ui->txt_Tot, QStringLiteral("###,###,###,###"));
    const QString lire = ui->txt_Tot->text();
    if (kl::IsNumeric(lire))
        ui->txt_TotEuro->setText(
            kl::Format(kl::CDbl(lire) / rendicon_window::kLirePerEuro, rendicon_window::kFormatoEuro));
    else
        ui->txt_TotEuro->clear();
}

void Rendicon::CaricaTotaliRiconosciuti() {
    const TotaliRiconosciuti totali = LeggiTotaliRiconosciuti(g_IdAttivita, g_NumPratica);
    // Shown as summed: the format alone brings a total to the cent.
    ui->txtImpRicAttivita->setText(kl::Format(totali.attivita, rendicon_window::kFormatoEuro));
    ui->txtImpRicPratica->setText(kl::Format(totali.pratica, rendicon_window::kFormatoEuro));
}

// ---- Receipt frame ------------------------------------------------------

void Rendicon::AggiornaDati() {
    namespace rw = rendicon_window;
    if (!rsQuoteParte) return;
    try {
        kl::Recordset& rs = *rsQuoteParte;
        if (rs.eof()) {
            rs.requery();
            if (!rs.eof())
                rs.findFirst(QStringLiteral("CodGiustificativo = ") + QString::number(CodGiustificativoCorrente));
            return;
        }
        const auto testo = [&rs](const char* campo) { return CampoInStringa(rs.field(campo), QStringLiteral("str")); };
        const auto comeTesto = [&rs](const char* campo) { return kl::CStr(rs.field(campo)); };
        ui->txtNumFattura->setText(testo("NumFattura"));
        ui->txt_Giustif->setText(comeTesto("QryTipoGiustificativi.Descrizione"));
        ui->txt_TipoGiustif->setText(testo("Descr"));
        ui->MaskData->setText(testo("Data"));
        ui->txtRiferimento_CodFisc->setText(testo("Riferimento_CodFisc"));
        ui->txt_Fornitore->setText(testo("Riferimento"));
        const double quota = kl::CDbl(rs.field("QuotaParteEuro"));
        ui->txt_importoEuro->setText(kl::Format(quota, rw::kFormatoImporto));
        ui->txtFlagCif->setText(comeTesto("CostoIndirettoFunzionamento"));
        ui->txtCodTipoGiustif->setText(testo("TipoGiustif"));
        ui->txtProgrGiustificativo->setText(comeTesto("ProgrGiustificativo"));
        ui->txtCodGiustificativo->setText(comeTesto("CodGiustificativo"));
        ui->txtImportoTot->setText(comeTesto("ImportoTotale"));

        const kl::Variant vidimato = rs.field("DocumentoVidimato");
        if (!vidimato.isNull()) ui->ChkVidimato->setChecked(kl::CBool(vidimato));
        const bool bloccato = GiustificativoSuPraticaTrasmessa(comeTesto("ProgrGiustificativo"));
        for (QPushButton* comando : {ui->CmdVidima, ui->CmdNotVidima, ui->CmdAzzera}) comando->setEnabled(!bloccato);
        ui->lblStatoVidimazione->setVisible(bloccato);

        const kl::Variant riconosciuto = rs.field("RiconosciutoQuotaParte");
        ui->txt_QuotaRiconosciuta->setText(riconosciuto.isNull() ? kl::CStr(quota)
                                                                 : kl::Format(riconosciuto, rw::kFormatoImporto));

        const bool delegabile =
            VoceSpesaDelegabile(kl::CStr(rs.field("CodVoceSpesa")), kl::CStr(rs.field("CodSottoVoceSpesa")),
                                static_cast<qint32>(kl::CLng(rs.field("IdAttivita"))));
        ui->ChkQPdelegata->setEnabled(delegabile);
        ui->ChkQPdelegata->setChecked(delegabile && testo("QPdelegata") == QLatin1String("S"));

        const QString documenti = CampoInStringa(rs.field("TotDocumentiCif"), QStringLiteral("num"));
        const QString annualita = testo("AnnualitaCIF");
        if (!documenti.isEmpty())
            ui->txtNumDocVid->setText(documenti);
        else if (!annualita.isEmpty() && annualita != QLatin1String("9999"))
            ui->txtNumDocVid->setText(QString::number(ContaDocumentiCIF(annualita)));
        CaricaTotaliRiconosciuti();
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.description() + QString::number(e.number()) + QStringLiteral("AggiornaDati_Err"));
        kl::guarded([this] { rsQuoteParte->requery(); });
    }
}

void Rendicon::txtCodTipoGiustif_Change() {
    const bool fattura = ui->txtCodTipoGiustif->text() == QLatin1String("1");
    const QRect posto = ui->txt_Giustif->geometry();
    const int sinistra = kl::twipsToPixelsX(fattura ? 3750 : 1380);
    const int larghezza = kl::twipsToPixelsX(fattura ? 4005 : 6375);
    ui->txt_Giustif->setGeometry(sinistra, posto.top(), larghezza, posto.height());
    ui->lblNumFattura->setVisible(fattura);
    ui->txtNumFattura->setVisible(fattura);
}

void Rendicon::maskDataQuietanza_Change() {
    const QString data = ui->maskDataQuietanza->text();
    const bool quietanzato = !data.isEmpty() && data != QLatin1String("__/__/___");
    ui->maskDataQuietanza->setVisible(quietanzato);
    ui->lblStatoQuietanza->setText(quietanzato ? QStringLiteral("Giustificativo quietanzato in data")
                                               : QStringLiteral("Giustificativo non quietanzato"));
}

// An amount box left: a number is formatted; any other text is refused and
// the box keeps the focus (false). An empty box is accepted.
bool Rendicon::importoLasciato(QLineEdit* casella) {
    const QString testo = casella->text();
    if (testo.isEmpty()) return true;
    if (kl::IsNumeric(testo)) {
        FormattaImportoDigitato(casella, rendicon_window::kFormatoEuro);
        return true;
    }
    kl::MsgBox(QStringLiteral("Formato dell'importo non valido"), kl::vbCritical, QStringLiteral("Importo in Euro"));
    casella->setFocus();
    return false;
}

bool Rendicon::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == ui->txt_QuotaRiconosciuta)
            handle([this] { importoLasciato(ui->txt_QuotaRiconosciuta); });
        else if (watched == ui->txt_importoEuro && g_Valuta == QLatin1String("EURO"))
            handle([this] { importoLasciato(ui->txt_importoEuro); });
    }
    return kl::Form<Rendicon>::eventFilter(watched, event);
}
