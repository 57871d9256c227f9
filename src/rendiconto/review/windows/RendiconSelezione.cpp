// The selection of operation, activity, partner and item, and the lists
// and grids they fill.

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
        rsGrigliaQuoteParte->setColumnTicked(QStringLiteral("DocumentoVidimato"));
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
