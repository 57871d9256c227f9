#include "checklists/windows/CheckList.h"

#include "ui_CheckList.h"

#include "checklists/CheckItems.h"
#include "checklists/CheckListBatches.h"
#include "checklists/CheckListCall.h"
#include "checklists/CheckListNumber.h"
#include "checklists/OperationList.h"
#include "checklists/PositiveCompilation.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/ReplyFieldRefusal.h"
#include "core/windows/CurrencyBoxColours.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/Twips.h"
#include "platform/ui/widgets/GridHeadings.h"
#include "rendiconto/recognition/RecognisedSituation.h"

#include <QHeaderView>
#include <QTimer>

namespace {

std::function<void()>& elencoCorsi() {
    static std::function<void()> apertura;
    return apertura;
}

QString domandaScarico(const QString& primaRiga) {
    return primaRiga + QStringLiteral(
                           "\r\n(E' necessario che la connessione ad internet sia attiva).\r\nProcedere "
                           "allo scarico?");
}

}  // namespace

void CheckList::impostaElencoCorsi(std::function<void()> apertura) { elencoCorsi() = std::move(apertura); }

CheckList::CheckList() : ui(std::make_unique<Ui::CheckList>()) {
    ui->setupUi(this);
    setHelpContext(8765);
    ui->Panel_Attesa->hide();
    ui->GrdLIstaCheck->verticalHeader()->hide();
    OpzioniStato opzioni;
    opzioni.etichettaStato = [this](const QString& testo) { didascaliaAttesa(testo); };
    on(&Inet, &kl::HttpTransfer::StateChanged,
       [this, opzioni](int stato) { GestisciStatoTrasferimento(stato, Inet, statoTrasferimento(), opzioni); });
    on(ui->cmbCorsi, &QComboBox::activated,
       [this] { comando(QStringLiteral("cmbCorsi_Click"), [this] { cmbCorsi_Click(); }); });
    const auto griglia = [this] { comando(QStringLiteral("GrdLIstaCheck_Click"), [this] { grigliaClick(); }); };
    on(ui->GrdLIstaCheck, &QTableWidget::cellClicked, griglia);
    on(ui->GrdLIstaCheck, &QTableWidget::cellDoubleClicked, griglia);
    on(ui->GrdLIstaCheck, &QTableWidget::currentCellChanged, [this, griglia] {
        if (!loading()) griglia();
    });
    on(ui->CmdConfer, &QPushButton::clicked,
       [this] { comando(QStringLiteral("CmdConfer_Click"), [this] { CmdConfer_Click(); }); });
    on(ui->cmdCancella, &QPushButton::clicked,
       [this] { comando(QStringLiteral("cmdCancella_Click"), [this] { cmdCancella_Click(); }); });
    on(ui->cmdCompilaAll, &QPushButton::clicked,
       [this] { comando(QStringLiteral("cmdCompilaAll_Click"), [this] { cmdCompilaAll_Click(); }); });
    on(ui->cmdStOneCheckList, &QPushButton::clicked,
       [this] { comando(QStringLiteral("cmdStOneCheckList_Click"), [] { StampaBozzaCheckList(); }); });
    on(ui->cmdStAllCheckList, &QPushButton::clicked,
       [this] { comando(QStringLiteral("cmdStAllCheckList_Click"), [] { StampaDefinitivaCheckList(); }); });
    on(ui->cmdListaCorsiOperaz, &QToolButton::clicked,
       [this] { comando(QStringLiteral("cmdListaCorsiOperaz_Click"), [this] { cmdListaCorsiOperaz_Click(); }); });
    on(ui->cmdAiuto, &QToolButton::clicked, [] { MostraAiuto(8765); });
    on(ui->CmdEsci, &QToolButton::clicked, [this] { unload(); });
}

CheckList::~CheckList() = default;

void CheckList::onLoad() {
    g_IdAttivita = 0;
    PrimaAttivazione = true;
    ui->cmdListaCorsiOperaz->setIcon(Immagini::instance().immagine(QStringLiteral("imgImporta")));
    SvuotaGrigliaVoci();
    AbilitaModifica(false);
    try {
        CorreggiNumeriCheckListAZero();
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("CorreggiNumeriCheckListAZero - ") + e.numberAndDescription(), kl::vbCritical);
        chiudi();
    }
}

void CheckList::onActivate() {
    repaint();
    if (!PrimaAttivazione || chiusuraRichiesta_) return;
    PrimaAttivazione = false;
    SequenzaAccessoCheckList(*this);
}

void CheckList::chiudi() {
    if (chiusuraRichiesta_) return;
    chiusuraRichiesta_ = true;
    // Unloading inside the activation that shows the window would pull the
    // window from under the code still showing it.
    QTimer::singleShot(0, this, [this] { kl::guarded([this] { unload(); }); });
}

void CheckList::mostraAttesa(bool visibile) {
    ui->Panel_Attesa->setVisible(visibile);
    if (visibile) ui->Panel_Attesa->raise();
    ui->Panel_Attesa->repaint();
}

void CheckList::didascaliaAttesa(const QString& testo) {
    ui->Panel_Attesa->setText(testo);
    ui->Panel_Attesa->repaint();
}

void CheckList::abilitaComandi(bool abilitati) {
    ui->cmbCorsi->setEnabled(abilitati);
    ui->cmdAiuto->setEnabled(abilitati);
    ui->CmdEsci->setEnabled(abilitati);
}

void CheckList::mostraCriteriSelezionati() {
    const Immagini& immagini = Immagini::instance();
    ui->cmdAiuto->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
    ui->CmdEsci->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    ui->cmdCompilaAll->setIcon(immagini.immagine(QStringLiteral("imgAutocertificato")));
    ui->lblProgrConvenzione->setText(QString::number(g_ProgrConvenzione));
    ui->LblObiettivo->setText(g_Obiettivo);
    ui->lblDirettiva->setText(QString::number(g_CodDiret) + QStringLiteral(" - ") + g_AnnGest);
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblNumDetermina->setText(g_NumDetermina);
    ui->lblDataDetermina->setText(g_DataDetermina);
    ui->lblConvenzioneRep->setText(g_ConvenzioneRep);
}

bool CheckList::caricaElencoOperazioni() {
    const QList<OperazioneElencata> operazioni = OperazioniDellaPratica();
    {
        Loading guardia(*this);
        ui->cmbCorsi->clear();
        ui->cmbCorsi->addItem(QString());
        for (const OperazioneElencata& o : operazioni) ui->cmbCorsi->addItem(VoceElencoOperazioni(o));
    }
    if (!operazioni.isEmpty()) return true;
    MostraNessunaOperazione();
    return false;
}

void CheckList::aggiornaSituazionePratica() {
    mostraSituazione(ui->lblSituazioneCheckListPratica, SituazionePratica(ui->cmbCorsi->count() >= 2));
}

void CheckList::AggiornaSituazioneScheda() {
    mostraSituazione(ui->lblSituazioneCheckList, SituazioneScheda(VociIncomplete(g_IdOperazioneCorrente)));
}

void CheckList::mostraSituazione(QLabel* etichetta, const Situazione& situazione) {
    etichetta->setText(situazione.testo);
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, coloreDiSistema(situazione.colore));
    etichetta->setPalette(tavolozza);
}

void CheckList::comando(const QString& nome, const std::function<void()>& azione) {
    try {
        azione();
    } catch (const kl::AppError& e) {
        mostraAttesa(false);
        PuntatoreNormale();
        kl::MsgBox(nome + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical);
    }
}

// --- The operation chosen ------------------------------------------------

void CheckList::cmbCorsi_Click() {
    const QString voce = ui->cmbCorsi->currentText();
    if (voce.isEmpty()) {
        kl::MsgBox(QStringLiteral("Selezionare un'operazione dall'elenco."));
        ui->lblSituazioneCheckList->clear();
        SvuotaGrigliaVoci();
        PulisciDettaglioVoce();
        return;
    }
    bool mostrata = false;
    // The line naming a field of the number's reply that its reader refused.
    QString rifiuto;
    kl::DebugRetry ripresa(QStringLiteral("Resume"), kl::DebugRetry::When::CommandLineIsDebug);
    const bool completata = ripresa.run([&] {
        NumCheckListOperazione = 0;
        g_IdOperazioneCorrente = OperazioneDellaVoce(voce);
        NumCheckListOperazione = LeggiNumCheckList(g_IdOperazioneCorrente, kPeriodoFinale);
        if (!EsistonoVociCheckList(g_IdOperazioneCorrente, kPeriodoFinale)) {
            const bool numerata = NumCheckListOperazione > 0;
            const QString domanda = numerata ? QStringLiteral(
                                                   "Per l'operazione selezionata è necessario procedere "
                                                   "allo scarico dell'elenco dei controlli.")
                                             : QStringLiteral(
                                                   "Per l'attività selezionata è necessario procedere "
                                                   "allo scarico dell'elenco dei controlli.");
            if (kl::MsgBox(domandaScarico(domanda), kl::vbYesNo, QStringLiteral("Scarico Elenco Controlli")) !=
                kl::Answer::Yes) {
                NumCheckListOperazione = 0;
                SvuotaGrigliaVoci();
                PulisciDettaglioVoce();
                mostraSituazione(ui->lblSituazioneCheckList, SchedaNonCompilata());
                mostrata = true;
                return;
            }
            if (!numerata) {
                try {
                    ScaricaNumCheckListCorso(*this);
                } catch (const ErroreCampoDiRisposta& e) {
                    rifiuto = e.description();
                    return;
                }
                if (NumCheckListOperazione == 0) return;
            }
            try {
                ScaricaVociListaOperazione(*this, g_IdOperazioneCorrente);
            } catch (const ErroreCampoDiRisposta& e) {
                rifiuto = e.description();
                return;
            }
            if (NumCheckListOperazione == 0) return;
        }
        if (!EsistonoVociCheckList(g_IdOperazioneCorrente, kPeriodoFinale)) return;
        CaricaGrigliaVoci();
        AggiornaSituazioneScheda();
        aggiornaSituazionePratica();
        ui->GrdLIstaCheck->setCurrentCell(0, 1);
        grigliaClick();
        mostraAttesa(false);
        PuntatoreNormale();
        mostrata = true;
    });
    if (!completata || !mostrata) fallimentoScelta(rifiuto);
}

void CheckList::fallimentoScelta(const QString& rifiuto) {
    mostraAttesa(false);
    PuntatoreNormale();
    kl::MsgBox(QStringLiteral("Per il corso ") + QString::number(g_IdAttivita) +
                   QStringLiteral(" lo scarico dei dati della scheda non è andato a buon fine.") +
                   (rifiuto.isEmpty() ? QString() : QStringLiteral("\r\n") + rifiuto + QLatin1Char('.')) +
                   QStringLiteral("\r\nNon è possibile "
                                  "visualizzare la check list specifica.\r\nE' possibile ritentare lo scarico "
                                  "selezionado nuovamente l'attività nell'elenco.\r\nSe il problema persiste "
                                  "contattare il servizio di assitenza riportando questo messaggio."),
               kl::vbInformation, QStringLiteral("Dati Scheda non presenti."));
    SvuotaGrigliaVoci();
    AbilitaModifica(false);
}

void CheckList::cmdListaCorsiOperaz_Click() {
    const QString voce = ui->cmbCorsi->currentText();
    if (voce.isEmpty()) return;
    g_IdOperazioneCorrente = OperazioneDellaVoce(voce);
    if (g_IdOperazioneCorrente == 0) return;
    g_Provenienza = QStringLiteral("Operazione");
    if (elencoCorsi()) elencoCorsi()();
}

// --- The item grid -------------------------------------------------------

void CheckList::SvuotaGrigliaVoci() {
    Loading guardia(*this);
    ui->GrdLIstaCheck->clear();
    ui->GrdLIstaCheck->setRowCount(0);
    ui->GrdLIstaCheck->setColumnCount(0);
}

void CheckList::CaricaGrigliaVoci() {
    const QList<QStringList> voci = VociDellaScheda(g_IdOperazioneCorrente);
    {
        Loading guardia(*this);
        QTableWidget* griglia = ui->GrdLIstaCheck;
        griglia->clear();
        const QStringList& intestazioni = IntestazioniGrigliaVoci();
        griglia->setColumnCount(int(intestazioni.size()));
        griglia->setRowCount(int(voci.size()));
        griglia->setHorizontalHeaderLabels(intestazioni);
        for (int r = 0; r < voci.size(); ++r)
            for (int c = 0; c < voci[r].size(); ++c) griglia->setItem(r, c, new QTableWidgetItem(voci[r][c]));
        // serves: ImpostaLarghezzeColonne
        const QList<int>& larghezze = LarghezzeGrigliaVoci();
        for (int c = 0; c < larghezze.size(); ++c) {
            griglia->setColumnHidden(c, larghezze[c] == 0);
            if (larghezze[c] > 0) griglia->setColumnWidth(c, kl::twipsToPixelsX(larghezze[c]));
        }
        kl::widenToHeadings(*griglia);
    }
    AbilitaModifica(false);
}

void CheckList::ricaricaSullaRiga(int riga) {
    CaricaGrigliaVoci();
    QTableWidget* griglia = ui->GrdLIstaCheck;
    if (griglia->rowCount() == 0) return;
    if (riga < 0 || riga >= griglia->rowCount()) riga = 0;
    Loading guardia(*this);
    griglia->setCurrentCell(riga, 1);
    griglia->scrollToItem(griglia->item(riga, 1), QAbstractItemView::PositionAtTop);
}

void CheckList::grigliaClick() {
    CaricaComboEsito();
    CaricaComboVerifica();
    MostraVoceSelezionata();
}

void CheckList::CaricaComboVerifica() {
    Loading guardia(*this);
    ui->CmbVerifica->clear();
    ui->CmbVerifica->addItems(TestiVerifica());
}

void CheckList::CaricaComboEsito() {
    Loading guardia(*this);
    ui->CmbEsito->clear();
    ui->CmbEsito->addItems(TestiEsito());
}

void CheckList::MostraVoceSelezionata() {
    if (NumCheckListOperazione == 0) return;
    QTableWidget* griglia = ui->GrdLIstaCheck;
    const int riga = griglia->currentRow();
    if (riga < 0) {
        for (QLineEdit* t : {ui->txtNumCheckList, ui->txtIndice, ui->txtIndicatore, ui->txtNumSeqItem,
                             ui->txtDescControllo, ui->txtBloccante})
            t->clear();
        ui->txtMotivazione->clear();
        ui->txtRaccomandazione->clear();
        ui->CmbVerifica->setCurrentIndex(-1);
        ui->CmbEsito->setCurrentIndex(-1);
        AbilitaModifica(false);
        return;
    }
    const auto colonna = [&](int c) { return griglia->item(riga, c) ? griglia->item(riga, c)->text() : QString(); };
    ui->txtNumCheckList->setText(QString::number(NumCheckListOperazione));
    ui->txtNumSeqItem->setText(colonna(ColPosizione));
    ui->txtIndice->setText(colonna(ColIndice));
    ui->txtIndicatore->setText(colonna(ColIndicatore));
    ui->txtDescControllo->setText(colonna(ColDescrizione));
    ui->txtBloccante->setText(colonna(ColBloccante));
    if (const auto testo = TestoVerifica(colonna(ColVerifica))) ui->CmbVerifica->setCurrentText(*testo);
    if (const auto testo = TestoEsito(colonna(ColEsito))) ui->CmbEsito->setCurrentText(*testo);
    ui->txtMotivazione->setPlainText(colonna(ColMotivazione));
    ui->txtRaccomandazione->setPlainText(colonna(ColRaccomandazioni));
    mostraSituazione(ui->lblSituazioneVoceLista, SituazioneVoce(colonna(ColCompleta) == QLatin1String("S")));
    AbilitaModifica(!g_RendicontoTrasmesso);
}

void CheckList::AzzeraDatiVoce() {
    ui->CmbVerifica->setCurrentIndex(0);
    ui->CmbEsito->setCurrentIndex(0);
    ui->txtMotivazione->clear();
    ui->txtRaccomandazione->clear();
}

void CheckList::PulisciDettaglioVoce() {
    for (QLineEdit* t : {ui->txtNumCheckList, ui->txtIndice, ui->txtIndicatore, ui->txtDescControllo, ui->txtBloccante})
        t->clear();
    if (ui->CmbVerifica->count() > 0) ui->CmbVerifica->setCurrentIndex(0);
    if (ui->CmbEsito->count() > 0) ui->CmbEsito->setCurrentIndex(0);
    ui->txtMotivazione->clear();
    ui->txtRaccomandazione->clear();
    ui->lblSituazioneVoceLista->clear();
}

void CheckList::AbilitaModifica(bool abilitata) {
    ui->CmdConfer->setEnabled(abilitata);
    ui->cmdCancella->setEnabled(abilitata);
    ui->cmdCompilaAll->setEnabled(abilitata);
    ui->cmdCompilaAll->setIcon(Immagini::instance().immagine(abilitata ? QStringLiteral("imgAutocertificato")
                                                                       : QStringLiteral("imgAutocertificatoD")));
}

// --- The item panel's commands -------------------------------------------

VocePannello CheckList::pannello() const {
    return {ui->CmbVerifica->currentText(), ui->CmbEsito->currentText(), ui->txtMotivazione->toPlainText(),
            ui->txtRaccomandazione->toPlainText()};
}

ChiaveVoce CheckList::chiaveVoce() const {
    return {g_IdOperazioneCorrente, ui->txtIndice->text(), ui->txtIndicatore->text(),
            ui->txtNumSeqItem->text().toInt()};
}

bool CheckList::salvaVoce(const QString& completa) {
    const SalvataggioVoce esito = SalvaVoce(chiaveVoce(), pannello(), completa);
    switch (esito.esito) {
    case EsitoSalvataggio::Salvata:
        mostraSituazione(ui->lblSituazioneVoceLista, SituazioneVoce(completa == QLatin1String("S")));
        return true;
    case EsitoSalvataggio::TestoTroppoLungo: kl::MsgBox(esito.messaggio, kl::vbExclamation); return false;
    case EsitoSalvataggio::VoceAssente:
        kl::MsgBox(esito.messaggio, kl::vbExclamation);
        ricaricaSullaRiga(0);
        grigliaClick();
        AggiornaSituazioneScheda();
        aggiornaSituazionePratica();
        return false;
    }
    return false;
}

void CheckList::CmdConfer_Click() {
    if (ui->txtDescControllo->text().isEmpty()) return;
    const QString motivo = MotivoRifiutoVoce(pannello());
    if (!motivo.isEmpty()) {
        kl::MsgBox(motivo);
        return;
    }
    const int riga = ui->GrdLIstaCheck->currentRow();
    if (!salvaVoce(QStringLiteral("S"))) return;
    AggiornaSchedaCompleta(g_IdOperazioneCorrente);
    AggiornaSituazioneScheda();
    aggiornaSituazionePratica();
    ricaricaSullaRiga(riga);
    grigliaClick();
}

void CheckList::cmdCancella_Click() {
    if (ui->txtDescControllo->text().isEmpty()) return;
    if (kl::MsgBox(QStringLiteral("Cancellare i dati inseriti per la voce selzionata?"), kl::vbYesNo,
                   QStringLiteral("Cancellazione dati")) != kl::Answer::Yes)
        return;
    const int riga = ui->GrdLIstaCheck->currentRow();
    AzzeraDatiVoce();
    if (!salvaVoce(QStringLiteral("N"))) return;
    ricaricaSullaRiga(riga);
    MostraVoceSelezionata();
    AggiornaSituazioneScheda();
    aggiornaSituazionePratica();
}

void CheckList::cmdCompilaAll_Click() {
    if (!CompilazionePositivaAutomatica(g_IdOperazioneCorrente)) return;
    if (ui->GrdLIstaCheck->rowCount() > 0) {
        ricaricaSullaRiga(ui->GrdLIstaCheck->currentRow());
        grigliaClick();
    }
    AggiornaSituazioneScheda();
    aggiornaSituazionePratica();
}

#include "moc_CheckList.cpp"
