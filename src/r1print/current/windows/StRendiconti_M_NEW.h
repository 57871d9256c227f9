#pragma once

#include "r1print/control/PrintWait.h"
#include "r1print/kit/R1PageState.h"
#include "r1print/kit/R1Progress.h"

#include "platform/report/ReportControl.h"
#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class StRendiconti_M_NEW;
}

// The print window of the current M-layout R/1 ("Stampa Mod. R/1
// Trasmissione Rendiconto"), shown modally by the R/1 print control after
// it has set g_TipoStampa, g_SezioneDaStampare and g_StampaModuloVuoto (and,
// for "Definitiva" and the section "ContoEconomico", opened g_dbVX7310). It
// has no print command: its first activation prints, by the print kind,
// the blank module, the R/1 pages of the driver, the section 5-C reports
// and the offer of a "COPIA"; then it stays open on its last status line
// until CmdEsci. While the print runs the exit button is disabled and the
// window refuses to close. An error of the print (database, printer,
// report) is shown by the window's guard, the open print job is thrown
// away and the print stops there.
class StRendiconti_M_NEW : public kl::Form<StRendiconti_M_NEW>, private R1Progress {
    Q_OBJECT
public:
    StRendiconti_M_NEW();
    ~StRendiconti_M_NEW() override;

    // The print state the page routines share (mark, page number, rows).
    const R1PageState& statoStampa() const { return stato; }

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

    std::unique_ptr<Ui::StRendiconti_M_NEW> ui;
    R1PageState stato;
    kl::ReportControl CRStampa5C;
    SoloPuntatore puntatore;
    bool stampaAvviata = false;
    bool stampaInCorso = false;
};
