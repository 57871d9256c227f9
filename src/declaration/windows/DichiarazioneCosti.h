#pragma once

#include "core/windows/CurrencyBoxColours.h"
#include "declaration/DeclarationSave.h"
#include "platform/base/Variant.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/RunningCommands.h"
#include "platform/ui/widgets/Form.h"
#include "selection/windows/SelectorActivation.h"
#include "services/ServiceProtocol.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace Ui {
class DichiarazioneCosti;
}
class BarraFinestra;
class DeclarationGrid;
class TrackedField;
namespace dichiarazione {
struct SedeGiustificativi;
}

// "Dichiarazione Costi": the periodic or closing expense declaration of the
// activity g_IdAttivita for the working-context period (help context 3000).
// The activity selector shows it modally.
//
// Its first activation (g_PrimaAttivazioneSez1, set by the load) shows the
// working context and the activity (whose kind it files in
// g_TipologiaCorso), lays itself out by that kind, loads a new declaration
// from the approved items or the saved one into the work copies, and locks
// what may no longer change: a later period transmitted or the final report
// transmitted (full lock, with their messages), the auditor requested with
// every closing declaration present or the consuntivo printed in definitive
// form (full lock, silently), this period transmitted (partial lock: tab 2
// stays available). The activation steps run when the window is shown and
// again after each modal window it opened has closed; only the first run
// does anything.
//
// The caption of CmdAnnul is the edit state: "Annulla" for a new or changed
// declaration, "Esci" for an unchanged one. Closing the window in any way
// empties the three work copies and writes the selector's status label.
//
// The controls: the lire and euro amounts
// txtSpeseSostenute and txtSpeseSostenuteE (kept paired through 1936.27,
// the working currency g_Valuta's box editable), the receipts office
// (txtIndir, txtComune with cmdComune, lblCodIstat, lblProv, txtCAP, txtTel),
// the pupils txtMaschi_C, the grids dbGridSpese_C (values and hours, over
// Qry_Val_Att_e_Ore_Provvi) and DbGridSpese_P (approved items).
//
// It calls the central services through its own transfer object Inet,
// whose state handler is the protocol's (services/ServiceProtocol.h): the
// state shown in LblInf2 of the wait panel PanAttesa, the reply gathered in
// 1024-byte chunks into m_RispostaServer while PrgBar moves, and
// m_RispostaCompleta True once the reply is in, False after a transfer
// error (whose message the handler shows). While a command runs (a call waiting for
// its reply) the window neither closes nor starts another command.
class DichiarazioneCosti : public kl::Form<DichiarazioneCosti>,
                           public ControlliValutaDichiarazione,
                           public FinestraServizi {
    Q_OBJECT
public:
    DichiarazioneCosti();
    ~DichiarazioneCosti() override;

    // How cmdIns_C shows the entry dialog of values and hours (a window of
    // a library above this one), given the values-and-hours grid's current
    // row by column; it leaves its answer in g_conferma. The program
    // installs it at its start; without it the command shows nothing.
    using FinestraImputaCons = std::function<void(std::function<kl::Variant(int colonna)> cella)>;
    static void impostaImputaCons(FinestraImputaCons finestra);

    // The declared amount of the activity in euro from the receipts
    // database, through g_cnVX7310 as the caller opened it (neither opened
    // nor closed here); all decimals kept. A kind that admits no computation
    // ("MODULOtipo82", or one the window does not know) shows "Calcolo non
    // eseguibile su questa tipologia di attività" and gives 0; "CORSO
    // ACCORPATO" sets the euro box to "0,00" and gives 0. Database errors
    // reach the caller.
    double CalcolaImportoVX7310(qint32 IdAttivita);

    // Every course merged into the main course IdAttivita within the working
    // dossier has its declaration of the period; True when none is merged
    // (selection/DeclarationPresence.h).
    bool Accorpati_Gestiti(qint32 IdAttivita);

    // The period look-ups (declaration/DeclarationPeriods.h).
    bool EsistePeriodoSuccessivoTrasmessoCalcolo();
    bool EsistePeriodoSuccessivoTrasmessoLoad();
    bool PeriodoTrasmesso();

    // The values-and-hours grid read again from its work copy, and its
    // current row's cell by position (0 the activity, 11 the group, 13 the
    // item, 14 its description, 15 the value, 16 the hours).
    void AggiornaGrigliaValAttOre();
    kl::Variant CellaValAttOre(int colonna) const;

    // The maturato tab filled for the period, when its maturato may be
    // computed (declaration/MaturatoAvailability.h): the approved and
    // declared totals, the period and year grids, and, for an activity that
    // manages client companies, their contributions in frContrPubbPriv.
    // Otherwise the refusal ("MATURATO PUBBLICO") and tab 0 to the front,
    // nothing else changed.
    void CaricaMaturatoPubblico();
    // GrdMaturatoQ rebuilt from the work copy TabGrdMaturatoQR_Provvi.
    // Errors reach the caller.
    void AggiornaGrigliaRideterminatoQRdps();

    // The window's controls by name, for the painting of its amount boxes.
    QWidget* controllo(const QString& nome) const override;

    // FinestraServizi: Inet, the reply members and the wait panel.
    kl::HttpTransfer& trasferimento() override { return Inet; }
    StatoTrasferimento statoTrasferimento() override;
    void mostraAttesa(bool visibile) override;
    const QString& rispostaServer() const { return m_RispostaServer; }
    bool rispostaCompleta() const { return m_RispostaCompleta; }

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    void onUnload(bool& cancel) override;

private:
    void passiAttivazione();
    void primaAttivazione();
    // Fills the activity frame and g_TipologiaCorso; the activity's
    // TipoAttivita.
    QString CaricaIntestazioneAttivita();
    void impostaPerTipologia();
    void caricaDichiarazione();
    void applicaBlocchi();
    void bloccoCompleto(bool ancheMaturato);
    void tipologiaNonGestita(const QString& tipoAttivita);

    // Approved items and work copies.
    void CaricaSpeseApprovate();
    void CaricaGrigliaValAttOre();
    void PreparaNuovaDichiarazione();
    void CaricaSpeseSostenute();
    void regoleImportoEsistente();

    // Receipts office and pupils.
    void CaricaSedeGiustPredefinita();
    void CaricaSedeGiust();
    // The office into its boxes; none: the boxes emptied.
    void mostraSede(const dichiarazione::SedeGiustificativi* sede);
    void cmdComune_Click();
    void txtComune_Change();
    void txtComune_LostFocus();
    void txtMaschi_C_Change();

    // Amounts.
    void txtSpeseSostenute_Change();
    void txtSpeseSostenuteE_Change();
    void txtSpeseSostenuteE_LostFocus();
    // The working currency's box is the one typed in; the euro box also
    // stays read-only when the receipts are compulsory (its amount then
    // comes from the receipts database).
    void impostaModificabilitaImporti(bool obbligoGiustificativi);
    void cmdCalcola_Click();

    // The maturato tab (DichiarazioneCostiMaturato.cpp).
    void CaricaTotaliDichiarazione();
    void CaricaContributiCommittenti();
    // The period grid built into the work copy and shown with its totals;
    // each traps its errors ("Maturato pubblico (CaricaMaturatoQ) - ...",
    // retried in the "DEBUG" run mode), leaving grid and totals as they
    // were. False when the build did not complete: an error was trapped, or
    // the client companies' shares of the period could not be computed (the
    // share module told the operator).
    bool CaricaMaturatoQ();
    bool CaricaMaturatoQProgetto();
    // The year grid and its totals; traps its errors, without retry.
    void CaricaMaturatoA();
    void mostraTotaliPeriodo();
    // The private contribution into txtImpPrivRideterm, which is shown when
    // the activity has one; an amount that cannot be computed leaves it
    // empty.
    void MostraImportoPrivato();
    void ricalcolaImportoPrivato();

    // Confirming and the move to the maturato tab
    // (DichiarazioneCostiConfer.cpp).
    // The checks on the first tab's boxes; a refusal takes the operator to
    // the box to correct and, where the check says so, to tab 0.
    bool ControllaDatiDichiarazione();
    // The declaration row as the boxes hold it.
    dichiarazione::DatiSpeseSostenute datiSpese() const;
    // The declaration row, the receipts office and the values and hours into
    // their final tables.
    void salvaDichiarazione();
    bool modificata() const;
    void CmdConfer_Click();
    void SSTab1_Click(int tabPrecedente);
    void didascalieMaturato();

    // The values-and-hours commands (DichiarazioneCostiValAttOre.cpp).
    // cmdIns_C: the entry dialog on the current row, then the derived hours
    // of 16.1 and 10.1 and, where the private amount is shown and the
    // values and hours are complete, that amount with the final values
    // and the declaration row written at once. cmdCopia: the approved
    // values. cmdCancella: the period's declaration deleted after its
    // refusals and the question; the window closes and the selector opens
    // it again.
    void cmdIns_C_Click();
    void cmdCopia_Click();
    void cmdCancella_Click();
    // cmdRipartizione: the total hours asked (Inserisci) and shared among
    // the approved items, their values capped at the trainees typed.
    void cmdRipartizione_Click();
    // The edit state to "Annulla".
    void segnaCambiata();

    void segnaModifica(const TrackedField& campo);
    void CmdAnnul_Click();

    // The client companies (DichiarazioneCostiAziComm.cpp). cmdAziComm: at
    // the closing declaration not yet printed, under a directive that
    // manages client companies, the companies' approved data refreshed
    // from the dossier download once per dossier and run of the program
    // (g_NumPraticaAziComm; a failure is told and tried again at the next
    // press); then the companies' window, and the maturato tab filled
    // again when it closes.
    void cmdAziComm_Click();
    void statoInet(int stato);

    std::unique_ptr<Ui::DichiarazioneCosti> ui;
    std::unique_ptr<DeclarationGrid> spesePreventivo_;
    std::unique_ptr<DeclarationGrid> speseConsuntivo_;
    SelectorActivation attivazione_;
    TrackedField* maschi_ = nullptr;
    TrackedField* lire_ = nullptr;
    TrackedField* euro_ = nullptr;
    TrackedField* indirizzo_ = nullptr;
    TrackedField* comune_ = nullptr;
    TrackedField* cap_ = nullptr;
    TrackedField* prefisso_ = nullptr;
    TrackedField* telefono_ = nullptr;
    bool formattando_ = false;
    int tabCorrente_ = 0;

    kl::RunningCommands comandi_;
    kl::HttpTransfer Inet;
    std::unique_ptr<BarraFinestra> barra_;
    QString m_RispostaServer;
    bool m_RispostaCompleta = false;
    qint32 codiceRisposta_ = 0;
    bool fineLettura_ = false;
};
