#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/widgets/Form.h"
#include "rendiconto/review/OfficeVerdictsDownload.h"
#include "rendiconto/review/ReviewSelection.h"
#include "rendiconto/review/ReviewStamps.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class Rendicon;
}
namespace kl {
class Recordset;
class RecordsetModel;
class Variant;
}  // namespace kl
class GridCaptions;
class QLineEdit;

// "Riconosciuto - Quote Parte": the auditor's recognised amount of each quote
// share of the dossier's activities, kept in the receipts database. Shown
// modally by the auditor-phase menu while g_cnVX7310 is open exclusively;
// only the commands that work on the whole tables through g_dbVX7310 close
// it, and they leave it open again in the shared mode. g_Provenienza is
// "Rendicon" while it is loaded.
//
// Two texts describe this window and name some of its members differently;
// each member keeps the name of the text that specifies it, and the other
// name is not used (that text's name first):
//   CaricaAttivita            for CaricaComboAttivita
//   CaricaOperazioni          for CaricaComboOperazioni
//   LeggiVoceSottoVoce        for LeggiVoceSelezionata, with
//   CodVoceSelezionata        for CodVoceSpesaCorrente and
//   CodSottoVoceSelezionata   for CodSottoVoceSpesaCorrente
//   FiltroPartner             for CodFiscalePartnerCorrente
//   ModoMaschera              for ModalitaFinestra
//   TotaleQuoteParteAttivita  for CalcolaSommeQuoteParteAttivita
//   CaricaTotaliRiconosciuti  for AggiornaTotaliRiconosciuto
//   CaricaQuoteParte(FiltroPartner)      for CaricaQuoteParteSelezione(Partner)
//   CaricaGrigliaQuoteParte(Partner)     for CaricaQuoteParteQuietanzate(Partner)
//   CaricaSubTotaliQuoteParte for CaricaRiepilogoSubTotali
//   CaricaComboVociSpesaCIF   for CaricaVociSpesa
//   CaricaComboVociSpesa      for CaricaVociSpesaTutte
//   DirettivaConVociCIF       for EsisteVoceCIFDirettiva
//   CalcolaPercentualeCostiIndiretti  for PercentualeCIFRiconosciuta
//   CalcolaPercentualeRealizzazione   for PercentualeRealizzazioneRiconosciuta
//   ControllaCompilazioneQuoteParte   for VerificaCompletezzaRiconosciuto
// cmbCorsi_Click runs the steps of the selection's text, which owns it.
//
// Opening writes the defaults of ScriviPredefinitiQuoteParte (recognised
// amounts, the CIF receipt's payment date, the CIF document counts); the
// first activation fills the header and the lists and chooses the first
// activity. Each list's choice reloads the lists after it: a loader fills
// its list, selects the first entry and runs that entry's choice itself.
// While a choice is processed the selection frame is disabled, so that no
// second choice starts meanwhile. An error of a choice or of the first
// activation is shown "Name - number - description" and the window stays
// usable.
//
// "Aggiorna  NON-ammissibili" downloads the offices' verdicts on the
// receipts through the window's own transfer object (its state gathered by
// the protocol's handler, the stages in LblInf2, PanAttesa shown meanwhile).
// "Stampa bozza sez.5C" prints the drafts of section 5C of the chosen
// activity on the report control CRStampa5C.
// "Stampa quote parte con riconosciuto diverso" lists on the printer the
// dossier's quote shares whose recognised amount differs from the share
// (StampaQQPPdelta, ChangedSharesList.h); a failure of the printer or of the
// database discards the partly drawn listing and is shown
// "cmdStQQPPDifferenza_Click - number - description".
class Rendicon : public kl::Form<Rendicon>, public FinestraGiustificativiControllati {
    Q_OBJECT
public:
    Rendicon();
    ~Rendicon() override;

    kl::HttpTransfer& trasferimento() override { return inet_; }
    StatoTrasferimento statoTrasferimento() override { return {risposta_, esito_, codice_, ciclo_}; }
    void mostraAttesa(bool visibile) override;
    void mostraEstrazione(bool visibile) override;

    // The current row of the quote-share record in the receipt frame; past
    // its last row the record is read again and searched for
    // CodGiustificativoCorrente, and nothing is shown. Errors are shown as
    // the description, the number and "AggiornaDati_Err" (no title), and the
    // record is read again.
    void AggiornaDati();
    // Help and exit enabled, exit with its picture.
    void PulsantiAbilitati();
    // The recognised totals of the activity and of the dossier.
    void CaricaTotaliRiconosciuti();
    // The current quote share (txtProgrGiustificativo) is the flat-rate CIF
    // share of a dossier that chose the flat rate (see ReviewCifRules.h).
    bool IsCIFaForfait() const;

    // The selection state.
    bool PraticaBloccata = false;
    QList<qint32> VettAttivita;
    QString CodVoceSelezionata;
    QString CodSottoVoceSelezionata;
    qint32 CodGiustificativoCorrente = 0;
    QString FiltroPartner;
    QString ModoMaschera;
    bool InserzioneCIFInCorso = false;

    // The quote-share record behind the receipt frame (nullptr while closed).
    kl::Recordset* quoteParte() const { return rsQuoteParte.get(); }

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    void onUnload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class SceltaInCorso;

    void comando(const QString& nome, const std::function<void()>& azione);
    void PrimaAttivazione();

    // Editing.
    void Cmd_Modifica_Click();
    void Cmd_Salva_Click();
    void salvaQuotaParte();
    void cmd_Annulla_Click();
    void cmd_ritorna_Click();
    void AbilitaNavigazione();
    kl::Variant cellaGriglia(int colonna) const;
    void posizionaGriglia();

    // Stamping, zeroing, completeness, parent course and exit.
    ChiaveGiustificativo giustificativoCorrente() const;
    void riposizionaQuoteParte();
    void CmdVidima_Click();
    void CmdNotVidima_Click();
    void cmdVidimaAll_Click();
    void CmdAzzera_Click();
    void cmdCorsoPadre_Click();
    void cmd_TotQQPPdelegate_Click();
    void CmdCTRLcompil_Click();
    void CmdEsci_Click();
    void CmdAmmissibili_Click();
    void CmdStBozza5C_Click();
    void cmdStQQPPDifferenza_Click();

    // Selection.
    void CaricaOperazioni();
    void CaricaAttivita();
    void CaricaDatiAttivita();
    void CaricaPartner();
    void LeggiVoceSottoVoce();
    void cmbOperazione_Click();
    void cmbCorsi_Click();
    void cmbPartner_Click();
    void CmbVocediSpesa_Click();
    void cmbSottoVocediSpesa_Click();
    void ImpostaVidimazionePerVoce();
    void mostraColonneVidimazione();

    // Lists and grids.
    void CaricaComboVociSpesaCIF();
    void CaricaComboVociSpesa();
    void optCIF_Click();
    void riempiVociSpesa(QuoteCIF quote);
    SelezioneQuoteParte selezione(bool conPartner) const;
    void CaricaQuoteParte();
    void CaricaQuoteParteFiltroPartner();
    void caricaQuoteParte(bool conPartner);
    void CaricaGrigliaQuoteParte();
    void CaricaGrigliaQuotePartePartner();
    void caricaGriglia(bool conPartner);
    void CaricaSubTotaliQuoteParte();
    void txt_Tot_Change();

    // Receipt frame.
    void txtCodTipoGiustif_Change();
    void maskDataQuietanza_Change();
    bool importoLasciato(QLineEdit* casella);

    std::unique_ptr<Ui::Rendicon> ui;
    std::unique_ptr<kl::Recordset> rsQuoteParte;
    std::unique_ptr<kl::RecordsetModel> rsGrigliaQuoteParte;
    std::unique_ptr<kl::RecordsetModel> rsSubTotaliQP;
    GridCaptions* didascalieGriglia_ = nullptr;
    GridCaptions* didascalieSubTotali_ = nullptr;
    kl::HttpTransfer inet_;
    kl::ReportControl CRStampa5C;
    QString risposta_;
    bool esito_ = false;
    qint32 codice_ = 0;
    bool ciclo_ = false;
    int scelte_ = 0;
    // Commands of the window under way (comando): they give the message
    // loop turns (waits for replies, prints) and work on the window.
    int comandiInCorso_ = 0;
    bool colonnaVidimato_ = true;
    bool colonnaNumDocCif_ = true;
};
