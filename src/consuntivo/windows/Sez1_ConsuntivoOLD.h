#pragma once

#include "platform/base/Variant.h"
#include "platform/ui/widgets/Form.h"
#include "selection/windows/SelectorActivation.h"

#include <QHash>
#include <QString>

#include <array>
#include <memory>

class DeclarationGrid;
class QLineEdit;
namespace kl {
class Recordset;
}
namespace Ui {
class Sez1_ConsuntivoOLD;
}

// "Sez. 1" of the older M-layout dossiers: section 1 of the final report for
// one activity (g_IdAttivita, chosen by the section-1 selector) in the mode
// g_ModoSezione: "CONSUNTIVO" (the declared costs, hours, trainees and
// withdrawal against the closing declaration's maturato; help context
// 20700) or "RICONOSCIUTO" (the recognised data beside the declared ones,
// read-only; 30030). Tabs by index: 0 "CONSUNTIVO", 1 "MATURATO", 2
// "RICONOSCIUTO", 3 "RICONOSCIUTO SPESE"; 2 and 3 hidden and disabled at
// consuntivo. A disabled tab stays in the strip and cannot be chosen.
//
// The first activation (g_PrimaAttivazioneSez1, set by the load) shows the
// working context and the activity, holds the activity's Corsi record
// (rsCorsi), sets the activity's kind (g_TipologiaCorso), judges whether it
// may be reported, loads the mode's data (work copies, grids, maturato) and
// applies the read-only states: final report transmitted (message), the
// consuntivo closed (silently, consuntivo only). Later activations only
// repaint; none runs while g_Provenienza is "RICONOSCIUTORIDETERMINATO". A
// database error of the first activation is shown ("Sez1_ConsuntivoOLD - "
// number " - " description) and leaves the window read-only.
//
// Closing it, by any way, empties the mode's work table and
// TblMaturatiParziali and writes the activity's state on the selector's
// lblRendicontato.
class Sez1_ConsuntivoOLD : public kl::Form<Sez1_ConsuntivoOLD> {
    Q_OBJECT
public:
    Sez1_ConsuntivoOLD();
    ~Sez1_ConsuntivoOLD() override;

    // The enabled state of a tab of SSTab1 as the window set it.
    bool schedaAbilitata(int indice) const;
    void abilitaScheda(int indice, bool abilita);

    // The window's state that the other procedures and the tests read.
    bool attivitaRendicontabile() const { return AttivitaRendicontabile; }
    bool cancellazioneAbilitata() const { return CancellazioneAbilitata; }
    bool datiModificati() const { return DatiModificati; }
    bool gestioneAllieviRendicontabili() const { return GestioneAllieviRendicontabili; }
    double totaleMaturatoEuro() const { return TotaleMaturatoEuro; }
    kl::Recordset* corso() const { return rsCorsi.get(); }

    // The two nullable trainee counts summed; 0 when either is Null.
    static qint32 SommaAllievi(const kl::Variant& maschi, const kl::Variant& femmine);

    // Header boxes (Sez1_ConsuntivoOLDCampi.cpp).
    void CaricaCausaliSoppressione();
    void CaricaCampiConsuntivo();
    void CaricaCampiRiconosciuto();
    void PulisciCampiConsuntivo();
    void PulisciCampiRiconosciuto();
    void AbilitaCampiConsuntivo(bool abilita);
    void AbilitaDurataRiconosciuta(bool abilita);
    // Opens or closes the tab "RICONOSCIUTO SPESE" by the recognised hours
    // and trainees against the closing declaration.
    void VerificaRiconosciutoSpese();

    // Loading (Sez1_ConsuntivoOLDCaricamento.cpp).
    void CaricaSez1ConsuntivoOLD();
    void CaricaSez1RiconosciutoOLD();

    // Work copies, grids and totals (Sez1_ConsuntivoOLDSpese.cpp).
    void PreparaConsuntiviProvvi(const QString& modo);
    void PreparaRiconosciutiProvvi(const QString& modo);
    void CaricaGrigliaSpeseConsuntivo();
    void CaricaGrigliaSpeseRiconosciuto();
    // Whether the activity has an approved private contribution (cost
    // group 10 taken out of it first, for good).
    static bool EsisteContributoPrivatoApprovato();

    // Maturato tab (Sez1_ConsuntivoOLDMaturato.cpp).
    void CaricaDatiMaturato();
    void CaricaMacrovoci();
    void CopiaDurataRiconosciuto();

    // Confirmation at consuntivo (Sez1_ConsuntivoOLDConferma.cpp).
    void CmdConfer_Click();
    bool ControllaDatiConsuntivoOLD();
    void SalvaDatiConsuntivoOLD();

    // Deletion (Sez1_ConsuntivoOLDCancellazione.cpp).
    void cmdCancella_Click();
    void CancellaConsuntivoOLD();
    void CancellaRiconosciutoOLD();

    // The tab "RICONOSCIUTO SPESE" (Sez1_ConsuntivoOLDRideterminato.cpp):
    // the values of period 60, the public maturato they re-determine, its
    // total and the private contribution that follows. Everything is
    // computed only while the tab is enabled.
    void CaricaGrigliaRideterminato();
    void cmdIns_60_Click();
    void SSTab1_Click();
    void AggiornaMaturatoQR();
    void ControllaValoriECaricaMaturatoQR();
    void CaricaMaturatoQR();
    double CalcolaContrPrivatoRideterminato();
    void SalvaRideterminato();
    // The re-determined public total in euro that lblTot_E_R_60 shows,
    // unformatted; Null while the label is empty.
    const kl::Variant& totaleRideterminatoEuro() const { return TotaleRideterminatoEuro; }

    // Saving at riconosciuto (Sez1_ConsuntivoOLDSalvaRiconosciuto.cpp): the
    // course row, the recognised amounts and the rideterminato of period
    // 60, the three in one transaction (SalvaConfermaRiconosciuto): a
    // failure saves nothing, reads the course row again as stored and
    // reaches the caller.
    void SalvaDatiRiconosciutoOLD();
    void SalvaRiconosciutiOLD();
    void SalvaConfermaRiconosciuto();

    // The recognised private contribution, the copy from the consuntivo and
    // the percentage summary (Sez1_ConsuntivoOLDSpese.cpp).
    void CalcolaContrPrivatoRiconosciuto();
    void cmdCopia_R_Click();
    void cmd_RiepilogoPercent_Click();

    // The checks before the riconosciuto is saved
    // (Sez1_ConsuntivoOLDControlliR.cpp): true when it may be saved;
    // otherwise the failure was told and the focus left on the control to
    // correct.
    bool controllaDatiRiconosciutoOLD();

    // Commands.
    void CmdAnnul_Click();

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool& cancel) override;

private:
    // Opening (Sez1_ConsuntivoOLD.cpp).
    void passiAttivazione();
    void primaAttivazione();
    void mostraIntestazione();
    void applicaStatiSolaLettura();
    void bloccaFinestra();
    void impostaCancellazione(bool abilitata);

    // Loading (Sez1_ConsuntivoOLDCaricamento.cpp).
    void impostaTipologiaConsuntivo();
    void statoConsuntivo();
    void statoRiconosciuto();
    void azzeraRitiro();
    void mostraRitiro();
    void caselleHandicap(bool riconosciuto);
    void verificaRecordRendiconto(bool maiCompilata);
    void caricamentoNonRendicontabile();
    void mostraColonneImporti(DeclarationGrid& griglia);

    // Header boxes (Sez1_ConsuntivoOLDCampi.cpp).
    void collegaCampi();
    void chkNonRendicontato_Click();
    void sommaAllievi(QLineEdit* modificata);
    void formattaOre(QLineEdit* casella);
    void txtNumAllContPriv_LostFocus();
    void txtNumAllContPrivRicon_LostFocus();
    bool scriviAllieviContributo(QLineEdit* casella, const QString& tabella, bool soloValorizzati);

    // Checks (Sez1_ConsuntivoOLDConferma.cpp).
    bool rifiuta(const QString& messaggio, QWidget* fuoco, bool primaScheda = true);
    bool controllaRitiroOLD();
    bool controllaDataFineOLD();
    bool controllaDurataOLD();

    // Grids (Sez1_ConsuntivoOLDSpese.cpp).
    void preparaGriglie();
    void mostraTotaliConsuntivo();
    void mostraTotaliRiconosciuto();
    void cmdIns_C_Click();
    void cmdIns_R_Click();
    void cmdCompAut_Click();

    // Rideterminato (Sez1_ConsuntivoOLDRideterminato.cpp).
    void impostaTotaleRideterminato(const kl::Variant& totaleEuro);

    // Saving at riconosciuto (Sez1_ConsuntivoOLDSalvaRiconosciuto.cpp).
    kl::Variant allieviRendicontabili(bool ritirata) const;
    // "Conferma" at riconosciuto: the rideterminato refreshed, the checks,
    // then the saves; the window closes once they are made.
    void confermaRiconosciuto();

    std::unique_ptr<Ui::Sez1_ConsuntivoOLD> ui;
    SelectorActivation attivazione_;
    std::unique_ptr<kl::Recordset> rsCorsi;
    std::unique_ptr<DeclarationGrid> speseConsuntivo_;
    std::unique_ptr<DeclarationGrid> speseRiconosciuto_;
    std::unique_ptr<DeclarationGrid> speseRideterminato_;
    std::array<bool, 4> schedeAbilitate_{true, true, true, true};
    // The last text of each trainee box within the 16-bit counts, put back
    // when a typed value or the total passes 32767.
    QHash<QLineEdit*, QString> ultimiAllieviValidi_;

    bool AttivitaRendicontabile = false;
    bool CancellazioneAbilitata = false;
    double TotaleMaturatoEuro = 0;
    bool RiaperturaAutomatica = false;
    bool DatiModificati = false;
    qint16 ContestoAiuto = 0;
    bool GestioneAllieviRendicontabili = false;
    kl::Variant TotaleRideterminatoEuro = kl::Variant::null();
};
