#pragma once

#include "consuntivo/CofinancingService.h"
#include "consuntivo/Sez1Gating.h"
#include "platform/base/Variant.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/RunningCommands.h"
#include "platform/ui/widgets/Form.h"
#include "selection/windows/SelectorActivation.h"

#include <QString>

#include <array>
#include <memory>

class BarraFinestra;
class DeclarationGrid;
class QLabel;
class QLineEdit;
namespace kl {
class Recordset;
}
namespace Ui {
class Sez1_Consuntivo;
}

// "Sez. 1": section 1 of the final report for one activity (g_IdAttivita,
// kind g_TipologiaCorso, chosen by the section-1 selector) in the mode
// g_ModoSezione: "CONSUNTIVO" (the actual costs, hours, trainees and
// suppression data; help context 20700) or "RICONOSCIUTO" (the recognised
// data beside the consuntivo, read-only; 30030). Tabs by index: 0
// "CONSUNTIVO", 1 "MATURATO CHIUSURA", 2 "RIDETERMINATO", 3 "RICONOSCIUTO";
// 2 and 3 hidden and disabled at consuntivo.
//
// The first activation (g_PrimaAttivazioneSez1, set by the load) shows the
// working context and the activity, holds the activity's Corsi record
// (rsCorso, a dynaset on the whole table that shows what other statements
// write to it), judges whether the activity may be reported, loads the
// mode's data and applies the locks: final report transmitted (message,
// read-only), consuntivo closed (silently read-only, consuntivo only). The
// activation steps run when the window is shown and again after each modal
// window it opened has closed; later runs only refresh the flat-rate CIF
// note, and none runs while g_Provenienza is "RICONOSCIUTORIDETERMINATO".
// A database error of the first activation is shown ("Sez1_Consuntivo - "
// number " - " description) and leaves the window read-only.
//
// Closing it empties the mode's work tables and writes the activity's state
// on the selector's lblRendicontato. While a command runs (a call to the
// central services waiting for its reply) the window neither closes nor
// starts another command.
class Sez1_Consuntivo : public kl::Form<Sez1_Consuntivo>, public FinestraCofinanziamento {
    Q_OBJECT
public:
    Sez1_Consuntivo();
    ~Sez1_Consuntivo() override;

    // The enabled state of a tab of SSTab1 as the window set it (read by
    // the window's logic; a hidden tab keeps its own flag).
    bool schedaAbilitata(int indice) const;
    void abilitaScheda(int indice, bool abilita);

    // The activity header (loaded with the consuntivo in both modes), the
    // recognised duration copied from the stated one.
    void CaricaDatiAttivita();
    void CopiaDurataInRiconosciuto();

    // The header boxes of a statement not yet saved, and of a saved one
    // from the course record.
    void PreparaCampiConsuntivo();
    void PreparaCampiRiconosciuto();
    void CaricaDatiConsuntivoCorso();
    void CaricaDatiRiconosciutoCorso();
    void CaricaCausaliSoppressione();

    // The hour boxes by layout (g_Decentrato "P": the three parts typed and
    // the total computed; otherwise the total typed).
    void AbilitaDateEOreConsuntivo(bool abilita);
    void AbilitaOreRiconosciuto(bool abilita);
    void CalcolaTotaleOreConsuntivo();
    void CalcolaTotaleOreRiconosciuto();

    // The consuntivo statement: its work copy ("Inserisci" new from the
    // activity's macro-items, "Modifica" from the saved rows), its grid with
    // the totals and the private-contribution trainees.
    void PreparaConsuntiviProvvi(const QString& modo);
    void AggiornaGrigliaSpeseConsuntivo();
    int LeggiNumAllieviConsuntivo() const;

    // The closing maturato by macro-item (tab "MATURATO CHIUSURA"), with and
    // without the private contribution of the closing declaration.
    void CaricaMacrovoci();
    void CaricaMacrovociSenzaContributo();

    // The private row of the consuntivo work copy, computed from the
    // counting code and the trainees of txtNumAllContPriv; the grid redrawn.
    void CalcolaContributoPrivatoConsuntivo();
    // The private row of the recognised work copy from the trainees of
    // txtNumAllContPrivRicon and the public rideterminato total; the
    // private share of the rideterminato in txtImpPrivRideterm60 and the
    // recognised totals shown, the grid redrawn.
    void CalcolaContributoPrivatoRiconosciuto();
    // The public rideterminato total: its label and the number the
    // private computation reads (Null while it cannot be determined).
    void impostaTotaleRideterminato(const QString& testo, const kl::Variant& euro);

    // The riconosciuto: its loading (after the consuntivo's), its work copy
    // and grid with the totals and the trainee parameters.
    void CaricaSez1Riconosciuto();
    void PreparaRiconosciutiProvvi(const QString& modo);
    void AggiornaGrigliaSpeseRiconosciuto();
    int LeggiNumAllieviRiconosciuto() const;

    // The rideterminato: its values grid (a merged-course principal with
    // hours missing gets zeros first), the maturato rideterminato refreshed
    // while its tab is enabled (cleared while a value or hours are
    // missing), and the grid of the maturato work table.
    void CaricaGrigliaRideterminato();
    void AggiornaSchedaRideterminato();
    void AggiornaMaturatoRideterminato();
    void CaricaMaturatoQR();
    void CaricaMaturatoQRProgetto();
    void AggiornaGrigliaRideterminatoQR();
    // The notices on the rideterminato when the riconosciuto tab is chosen:
    // values missing, values beyond the approved ones.
    void ControllaRideterminato();

    // The riconosciuto tab opened only on a complete rideterminato; the
    // rideterminato tab and the private rideterminato amount by kind.
    void AbilitaSchedaRideterminato();
    // The flat-rate CIF commands by the receipts database, and the editing
    // controls of the riconosciuto by them.
    void ImpostaRicalcoloCIFForfait();
    // The undo of the flat-rate CIF recalculation (also run by the deletion
    // of the recognised data): the share gone from the receipts database,
    // the earlier amounts back, the totals and commands refreshed. Errors
    // reach the caller.
    void AnnullaRicalcoloCIF();
    // Kept for the callers of the tab change: does nothing.
    void V635_RiorganizzazioneTAB() {}
    // What the rideterminato's completeness reads of the window.
    CaselleRideterminato caselleRideterminato() const;

    // The checks of the consuntivo before it is saved: true when it may be
    // saved; otherwise the first failure told ("Verifica Dati"), the focus
    // on the box to correct. A closing-declaration duration or trainee
    // count that is missing counts as exceeded. Database errors reach the
    // caller.
    bool ControllaDatiConsuntivo();
    // The first stages of the riconosciuto checks, the rest to follow them:
    // ValoreCertificato reset to "S"; a withdrawn activity's suppression
    // data (nothing more); the maturato rideterminato computed and no
    // flat-rate CIF recalculation pending; then by kind the recognised
    // duration, trainees, expected value and amounts against the planned
    // values, and (principal courses while the riconosciuto tab is closed,
    // interventions with more trainees than the header's) the macro-items
    // and the approved total. The first failure told, the focus on its box
    // and the riconosciuto tab current. Database errors and figures beyond
    // 16 bits reach the caller.
    bool controlliRiconosciutoPerTipologia();
    // The riconosciuto checks of the amounts, after those by kind: the
    // recognisable maximum (without the flat-rate CIF: the recognised quote
    // shares, which must have been read, against the rideterminato), the
    // rideterminato complete and within the approval and the public amount
    // within the consuntivo and the rideterminato (while the riconosciuto
    // tab is open), the trainees and hours against the rideterminato and
    // the reportable trainees. Concludes the checks for a module of
    // apprenticeship or of type 82; otherwise the receipts database's checks
    // follow.
    enum class EsitoStadio { Fallisce, Prosegue, Conclude };
    EsitoStadio controlliRiconosciutoImporti(qint16 allieviPrevistiCorso);
    // The last riconosciuto checks, on the receipts database opened shared
    // for them: realisation and delegation percentages and the CIF at
    // actual cost warned; with client companies, trainee income and
    // flat-rate CIF beyond the other recognised quote shares warned and the
    // data marked to be confirmed again (ValoreCertificato "N"). A database
    // that cannot be opened or read, or a sum not read, stops the save.
    bool controlliRiconosciutoRicevute();
    // All the riconosciuto checks, in their order: true when the data may
    // be saved.
    bool ControllaDatiRiconosciuto();

    // "Conferma": the mode's checks, then its saves. The local saves run
    // in one transaction; at riconosciuto the receipts database's
    // certification mark is set first, in its own, and put back should the
    // local saves fail. A failure is told and leaves the window open with
    // its work copies; a success clears g_RiapriConsuntivo and closes it.
    void CmdConfer_Click();
    // "Annulla" (or "Esci" on a read-only window): after Yes, at
    // riconosciuto, a flat-rate CIF state never saved undone; the window
    // closed with g_RiapriConsuntivo cleared.
    void CmdAnnul_Click();
    // "Cancella": the mode's deletion, after its warnings and question; the
    // course row reset and the activity's rows deleted in one local
    // transaction (at riconosciuto after the flat-rate CIF recalculation is
    // undone in the receipts database), then g_RiapriConsuntivo set and the
    // window closed for the selector to reopen it. A failure is told and
    // leaves the window open.
    void cmdCancella_Click();
    void CancellaDatiConsuntivo();
    void CancellaDatiRiconosciuto();

    // The consuntivo of the activity written into its course row (rsCorso):
    // withdrawn (cause and date when it may be reported, the consuntivo
    // figures emptied, its client-company split undone) or reported by
    // kind. A failure cancels the edit and reaches the caller.
    void SalvaDatiConsuntivo();
    // The riconosciuto written into the course row: withdrawn (cause and
    // date, the recognised figures emptied, certified, the companies'
    // recognised split marked done) or reported by kind, certified as the
    // checks left ValoreCertificato; the reportable trainees. A failure
    // cancels the edit and reaches the caller.
    void SalvaDatiRiconosciuto();

    // The window's fields that the other procedures read.
    kl::Recordset* corso() const { return rsCorso.get(); }
    bool datiModificati() const { return DatiModificati; }
    bool attivitaRendicontabile() const { return AttivitaRendicontabile; }
    bool datiPresenti() const { return DatiPresenti; }
    bool percentualiVerificate() const { return PercentualiVerificate; }
    double totMaturatoPubblicoEuro() const { return TotMaturatoPubblicoEuro; }

    // FinestraCofinanziamento: the window's transfer object, state, wait
    // panel, status label and bar.
    kl::HttpTransfer& trasferimento() override { return inet_; }
    StatoTrasferimento statoTrasferimento() override;
    void mostraAttesa(bool visibile) override;
    void puntatoreAttesa() override;
    void etichettaStato(const QString& testo) override;
    void didascaliaAttesa(const QString& testo) override;
    BarraAvanzamento* barra() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    void onUnload(bool& cancel) override;

private:
    // Opening (Sez1_Consuntivo.cpp).
    void passiAttivazione();
    void primaAttivazione();
    void mostraIntestazione();
    void applicaBlocchi();
    void finestraSolaLettura();

    // Loading (Sez1_ConsuntivoCaricamento.cpp).
    enum class Profilo { Nessuno, Principale, Accorpato, Handicap };
    static Profilo profiloCorso();
    void CaricaSez1Consuntivo();
    void impaginaPerProfilo(Profilo profilo);
    void azzeraSoppressione();
    void riempiDaCorso(Profilo profilo);
    void segnaRitirata();
    void verificaRecordRendiconto(Profilo profilo);
    void impostaFocus(Profilo profilo);
    void attivitaNonRendicontabile();
    void mostraDataFine();
    struct CaselleCorso {
        QLineEdit* teoria;
        QLineEdit* pratica;
        QLineEdit* stage;
        QLineEdit* totale;
        QLineEdit* maschi;
        QLineEdit* femmine;
        QLineEdit* valoreAtteso;
    };
    void caricaDaCorso(const CaselleCorso& caselle, const QString& prefisso, const QString& modo);

    // Statement grids and maturato (Sez1_ConsuntivoSpese.cpp).
    void preparaGriglie();
    bool caricaMaturatoChiusura();
    void mostraMacrovoci(bool conContributo);
    void mostraTotaliConsuntivo();
    void cmdIns_C_Click();
    void cmdIns_R_Click();
    void mostraTotaliRiconosciuto();
    void scriviTotale(QLabel* etichetta, const QString& testo);
    void txtNumAllContPrivRicon_LostFocus();
    bool scriviAllievi(QLineEdit* casella, const QString& tabella);
    void cmdCompAut_Click();
    void txtNumAllContPriv_LostFocus();

    // Riconosciuto and rideterminato (Sez1_ConsuntivoRiconosciuto.cpp,
    // Sez1_ConsuntivoRideterminato.cpp).
    void impaginaRiconosciuto(Profilo profilo);
    void statoRiconosciuto(Profilo profilo);
    void caselleRiconosciutoDaCorso(Profilo profilo);
    void datiRiconosciutiPresenti(bool presenti);
    void nascondiSchede();
    void mostraMaturatoRideterminato();
    void cmdIns_60_Click();
    void cmdCopia_R_Click();
    void cmdCopia18_Click();
    void cmdCopiaDPS99_Click();
    bool precaricaConsentito();
    bool ricalcoloCIFConsentito();
    void cmdRicalcolaCIFconferma_Click();
    void cmdRicalcolaCIFannulla_Click();
    void cmdCorreggiQQPPspeseAllievi_Click();
    void SSTab1_Click();

    // Header boxes (Sez1_ConsuntivoCampi.cpp).
    void collegaCampi();
    void cambioParteOre(QLineEdit* casella, bool consuntivo);
    void sommaAllievi(QLineEdit* maschi, QLineEdit* femmine, QLineEdit* totale);
    void formattaOre(QLineEdit* casella);

    // Confirmation (Sez1_ConsuntivoConferma.cpp).
    void confermaConsuntivo();
    void confermaRiconosciuto();
    void annullaForfaitNonSalvato();

    // Commands (Sez1_ConsuntivoComandi.cpp).
    void chkNonRendicontato_Click();
    void cmd_RiepilogoPercent_Click();
    void cmdAziComm_Click();

    std::unique_ptr<Ui::Sez1_Consuntivo> ui;
    SelectorActivation attivazione_;
    std::unique_ptr<kl::Recordset> rsCorso;
    std::unique_ptr<BarraFinestra> barra_;
    std::unique_ptr<DeclarationGrid> speseConsuntivo_;
    std::unique_ptr<DeclarationGrid> speseRiconosciuto_;
    std::unique_ptr<DeclarationGrid> speseRideterminato_;
    kl::Variant TotRideterminatoPubblicoEuro = kl::Variant::null();
    kl::RunningCommands comandi_;
    kl::HttpTransfer inet_;
    std::array<bool, 4> schedeAbilitate_{true, true, true, true};

    bool AttivitaCIFForfait = false;
    bool AttivitaRendicontabile = false;
    bool CancellaAbilitato = false;
    bool DatiPresenti = false;
    double TotMaturatoPubblicoEuro = 0;
    bool RiaperturaInCorso = false;
    bool DatiModificati = false;
    qint16 ContestoAiuto = 0;
    bool AllieviRendicontabili = false;
    bool PercentualiVerificate = false;
    // "S", or "N" when the riconosciuto checks found the recognised quote
    // shares out of balance: what the save writes into Certificato.
    QString ValoreCertificato = QStringLiteral("S");
    QString RispostaServizio;
    qint32 ErroreTrasmissione = 0;
    bool RispostaCompletata = false;
    bool FineRisposta = false;
};
