#pragma once

#include "platform/base/Variant.h"
#include "platform/ui/widgets/Form.h"

#include <functional>
#include <memory>

namespace Ui {
class ImputaCons;
}
namespace kl {
class Recordset;
}

// Who shows ImputaCons: the current row of its item grid, and of its
// macro-item grid where it has one, read by column position (Null without a
// current row).
struct ApertoreImputaCons {
    std::function<kl::Variant(int colonna)> cellaSpesa;
    std::function<kl::Variant(int colonna)> cellaMacroVoce;
};

// "Inserisci/Modifica": the hours and the expected value of one spending
// item in its row of Val_Att_e_Ore_Provvi (help context 3000). The opener
// sets g_Provenienza and shows it through mostra():
//  - "DICHIARAZIONECOSTI": the declaration's row, activity = column 0 of the
//    item grid, period g_AnnoSolare and g_QuadrimestreNum;
//  - "RICONOSCIUTORIDETERMINATO": the rideterminato row (year 0, period 60)
//    of the activity of the macro-item grid's column 0, or of g_IdAttivita
//    for a "MODULOtipo82" activity.
// The item is columns 11 (group) and 13 (item) of the item grid, 14 its
// description. "Conferma" (or Enter in a box) writes both columns, Null for
// an empty box, hours read with a decimal comma, the expected value rounded
// to a whole number (a half to the even neighbour), and answers "CONFERMA"
// in g_conferma; a text that is no number, or an expected value beyond
// 16 bits, is refused with "Carattere non numerico" and nothing is written.
// "Annulla", Esc or the close box ask before closing and answer "ANNULLA".
// When no row matches, nothing can be confirmed.
class ImputaCons : public kl::Form<ImputaCons> {
    Q_OBJECT
public:
    ImputaCons();
    ~ImputaCons() override;

    // Shows the dialog modally for `apertore` (g_Provenienza already set).
    static void mostra(ApertoreImputaCons apertore);

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    void onUnload(bool& cancel) override;

private:
    void MostraOre();
    void MostraValoreAtteso();
    void CmdConfer_Click();
    void CmdAnnul_Click();
    // The cancellation question; on Yes the answer "ANNULLA".
    bool annullamentoConfermato();

    std::unique_ptr<Ui::ImputaCons> ui;
    std::unique_ptr<kl::Recordset> rsValAttOre;
    bool risposto_ = false;
};
