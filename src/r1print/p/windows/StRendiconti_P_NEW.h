#pragma once

#include "r1print/control/PrintWait.h"
#include "r1print/kit/R1Progress.h"
#include "r1print/p/PFormState.h"

#include "platform/report/ReportControl.h"
#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class StRendiconti_P_NEW;
}

// The print window of the current P-layout R/1 ("Stampa Mod. R/1
// Trasmissione Rendiconto"), shown modally by the R/1 print control after
// it has set g_TipoStampa, g_SezioneDaStampare and g_StampaModuloVuoto (and,
// for "Definitiva" and the section "ContoEconomico", opened g_dbVX7310). It
// has no print command: its first activation prints, by the print kind,
// the P blank module, or the heading data, the trainee values of the plans
// from their macro-courses (a dossier with macro-courses), the R/1 pages of
// the P driver, the section 5-C reports and the offer of a "COPIA"; then it
// stays open on its last status line until CmdEsci. While the print runs
// the exit button is disabled and the window refuses to close. An error of
// the print (database, printer, report) is shown by the window's guard,
// the open print job is thrown away and the print stops there.
class StRendiconti_P_NEW : public kl::Form<StRendiconti_P_NEW>, private R1Progress {
    Q_OBJECT
public:
    StRendiconti_P_NEW();
    ~StRendiconti_P_NEW() override;

    // The print state the page routines share.
    const StatoStampaR1P& statoStampa() const { return stato; }

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

private:
    void impostaStato(const QString& testo) override;
    void impostaAvanzamento(int percentuale) override;

    void stampa();
    void MostraCriteriSelezionati();
    void mostraTipoStampa();

    std::unique_ptr<Ui::StRendiconti_P_NEW> ui;
    StatoStampaR1P stato;
    kl::ReportControl CRStampa5C;
    SoloPuntatore puntatore;
    bool stampaAvviata = false;
    bool stampaInCorso = false;
};
