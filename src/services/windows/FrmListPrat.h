#pragma once

#include "platform/ui/widgets/Form.h"
#include "services/windows/FinestraTrasferimento.h"

#include <memory>

namespace Ui {
class FrmListPrat;
}

// The list of the operator's dossiers on the central archives, with the
// download of one of them: first the decoding tables, then the dossier's
// files. Shown modally after the opener has set g_FormChiamante
// ("FrmListPrat_Aggiornamento" from the main menu, "FrmListPrat_PrimaVolta"
// from the first installation), which the service login reads. It hands
// nothing back but the files left in the program folder. Help context 20300.
//
// First activation: the service login (FrmPwd); given up, the window
// closes at once. Then the identity and the list request LISTAPRATICHE
// (bridge; gruppo, codice, brina_id; test-database choice when the command
// line is exactly "DEBUG"), whose accepted reply fills lstPratiche
// (LeggiListaPratiche; unreadable lines are refused with a message).
//
// "Scarica" (CmdScar), with an entry selected: the notices on the
// dossier's state in the local database, the re-download question for a
// dossier of the operator whose final report was sent, the tables step
// (AggiornaTabelleDaLista) and, only when it succeeded, the dossier step
// (ScaricaPraticaSelezionata), which closes the window once it has an
// identity. With no entry selected it does nothing. "Esci" (Command1)
// closes the window. While a request runs both commands are ignored.
class FrmListPrat : public kl::Form<FrmListPrat, FinestraTrasferimento> {
    Q_OBJECT
public:
    FrmListPrat();
    ~FrmListPrat() override;

protected:
    void onLoad() override;
    void onActivate() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void primaAttivazione();
    void CaricaListaPratiche();
    void CmdScar_Click();
    // True when the dossier download may follow.
    bool AggiornaTabelleDaLista();
    void ScaricaPraticaSelezionata();
    void avvisiStatoPratica(const QString& codDiret, const QString& annGest, const QString& numPratica);
    QString voceSelezionata() const;

    std::unique_ptr<Ui::FrmListPrat> ui;
    bool primaAttivazione_ = false;
};
