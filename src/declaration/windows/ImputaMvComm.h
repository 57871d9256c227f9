#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/widgets/Window.h"

#include <QString>

#include <memory>
#include <optional>

namespace Ui {
class ImputaMvComm;
}

// What the two macro-item amount dialogs share (ImputaMvCommAtt for the
// activity, ImputaMvCommAzi for one client company). The opener sets
// g_Provenienza to the tag of its grid and work table, keeps its grid on
// the macro-item's row (columns 4, 6, 7: Cod_Gruppo_M, Cod_Spesa_M,
// Descrizione) and, for a company, puts its key in g_AzIpAddress,
// g_AzCodice, g_AzCompSubCodice; the dialog edits TotaleSpesa (euro, Null
// when emptied) of that row of the work table and answers in g_conferma.
// The amount is typed in the working currency (g_Valuta): lire are euro
// times 1936.27. With a tag it does not serve, or without the row, the
// dialog shows "0" and writes nothing.
class ImputaMvComm : public kl::Window {
    Q_OBJECT
public:
    ~ImputaMvComm() override;

protected:
    explicit ImputaMvComm(QWidget* parent = nullptr);
    // The company dialog: its row is also found by the company key.
    virtual bool perAzienda() const = 0;

    void onLoad() override;
    void onActivate() override;
    void onUnload(bool& cancel) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The opener's window, grid and work table of a tag.
    struct Modo {
        QString finestra, griglia, tabella;
    };
    std::optional<Modo> modo() const;
    void MostraImportoMacrovoce();
    void txtTot_Change();
    void txtTotE_Change();
    void CmdConfer_Click();
    void CmdAnnul_Click();

    std::unique_ptr<Ui::ImputaMvComm> ui;
    std::unique_ptr<kl::Recordset> rsMacrovoce;
    bool attivata_ = false;  // the row is looked for at the first activation only
};
