#pragma once

#include "platform/base/Variant.h"
#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class DichiarazioneCostiAziAll;
}
class DeclarationGrid;

// "Allievi delle Aziende Committenti": the client companies of the activity
// g_IdAttivita with their trainees, in the work copy
// AziendeCorsiDichiarazioni_Provvi that its opener filled and saves. The
// opener's tag g_Provenienza sets the mode: "DICHIARAZIONECOSTI" the
// declaration's period (with the chronological check on opening), any
// other the section-1 rideterminato rows (with the minimum percentage at
// riconosciuto). Trainees not given show 0 once it opens; the automatic
// fill takes the approved numbers; cmdIns_C opens the entry dialog of the
// current company, refused when the final report was transmitted
// (g_RendicontoTrasmesso) or, from section 1, while the flat-rate CIF
// recalculation is in force (g_AziCommDaSez1). The company labels follow
// the grid's current row. AziendeCorsi60_Provvi is rebuilt at each opening.
// In the rideterminato mode cmdModPercMin opens PercMinCofNote on the current
// company and writes a changed percentage or note at once into its stage-60
// row of AziendeCorsi (refused too while g_AziCommDaSez1 holds).
class DichiarazioneCostiAziAll : public kl::Form<DichiarazioneCostiAziAll> {
    Q_OBJECT
public:
    DichiarazioneCostiAziAll();
    ~DichiarazioneCostiAziAll() override;

    // The current row's cell by position: 0 to 2 the company's group,
    // operator and sub-code, 5 to 7 its key (AzIpAddress, AzCodice,
    // sub-code). Null without a current row.
    kl::Variant CellaCorrente(int colonna) const;

protected:
    void onLoad() override;

private:
    void mostraAziendaCorrente();
    void cmdCompAutoAll_Click();
    void cmdIns_C_Click();
    void cmdModPercMin_Click();

    std::unique_ptr<Ui::DichiarazioneCostiAziAll> ui;
    std::unique_ptr<DeclarationGrid> aziende_;
};
