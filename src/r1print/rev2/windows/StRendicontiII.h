#pragma once

#include "r1print/rev2/StatoRendicontiII.h"

#include "r1print/control/PrintWait.h"
#include "r1print/kit/R1Progress.h"

#include "platform/report/ReportControl.h"
#include "platform/ui/widgets/Form.h"

#include <QtGlobal>

#include <memory>
#include <optional>

namespace Ui {
class StRendicontiII;
}

// The print window of the second-revision M-layout R/1 ("Stampa Mod. R/1
// II Revisione"): the whole dossier or one reported activity (CmbCorso),
// the criteria of the working context, the print kind, and the print state
// every page of the form shares. Each activation shows the criteria again
// and reloads the header data. The print command (cmdStampa) reloads them,
// prints the form through its section driver for the chosen activity and
// then the quote-share statements; while it runs cmdStampa and CmdEsci are
// disabled and the window cannot be closed. An error of the run is shown as
// "StampaModelloR1 - number - description" (critical), the open page is
// discarded and the run stops there. cmdAnteprima shows only in the "DEBUG"
// and "FUNZIONARIO" run modes and does nothing.
class StRendicontiII : public kl::Form<StRendicontiII>, private R1Progress {
    Q_OBJECT
public:
    StRendicontiII();
    ~StRendicontiII() override;

    // The print state the page routines share.
    StatoRendicontiII& statoStampa() { return stato; }

    // The activity chosen in CmbCorso, by the key its entry carries; none
    // for "Tutte le attività".
    std::optional<qint32> attivitaScelta() const;

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

private:
    void impostaStato(const QString& testo) override;
    void impostaAvanzamento(int percentuale) override;

    void CaricaComboAttivita();
    void MostraCriteriSelezionati();
    void cmdStampa_Click();

    std::unique_ptr<Ui::StRendicontiII> ui;
    StatoRendicontiII stato;
    kl::ReportControl CRStampa5C;
    SoloPuntatore puntatore;
    bool stampaInCorso = false;
};
