#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/widgets/Form.h"

#include <QPointer>
#include <QString>

#include <memory>

class QTableView;
namespace Ui {
class ImputaMv;
}

// "Inserisci/Modifica": the amount of one macro-item of the section-1
// statement, opened by the section-1 windows on the selected row of their
// statement grid. The opener sets g_Provenienza to its tag
// ("SEZ1_CONSUNTIVO_SPESE_M", "_P" or "_M_OLD") and opens it through
// mostraPer; by g_ModoSezione the dialog reads the opener's consuntivo grid
// dbGridSpese_C or its riconosciuto grid GridSpese_R (columns 0 IdAttivita,
// 4 Cod_Gruppo_M, 6 Cod_Spesa_M, 7 Descrizione) and edits that row of
// Consuntivi_Provvi or Riconosciuti_Provvi: Totale_Spesa in lire and
// Totale_Spesa_Euro in euro, each as its box shows it (Null when emptied).
// The amount is typed in the working currency (g_Valuta) and converted
// into the other box (1 euro = 1936.27 lire); a point typed in the euro box
// becomes a comma. The answer is in g_conferma: "CONFERMA" after writing,
// "ANNULLA" after a confirmed cancel; it is not cleared at opening, so a
// close by the close box leaves the previous answer. With a tag or mode it
// does not serve, or without the row, it shows "0" and writes nothing.
class ImputaMv : public kl::Form<ImputaMv> {
    Q_OBJECT
public:
    ImputaMv();
    ~ImputaMv() override;

    // Shows the dialog modally for the opener's selected row.
    static int mostraPer(kl::Window& apertore);

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool& cancel) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QTableView* grigliaApertore() const;
    void MostraImportoSpesa();
    void txtTot_Change();
    void txtTotE_Change();
    void CmdConfer_Click();
    void CmdAnnul_Click();

    std::unique_ptr<Ui::ImputaMv> ui;
    QPointer<kl::Window> apertore_;
    std::unique_ptr<kl::Recordset> rsSpesa;
    bool attivata_ = false;  // the row is looked for at the first activation only
};
