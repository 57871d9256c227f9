// The quote shares' editing: the change, the save, the cancel and the
// return to the grid, with the receipt frame's boxes.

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
