#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class SituazioneCorsi;
}
namespace kl {
class RecordsetModel;
}
class GridCaptions;

// "Situazione Attività Formative": which activities of a dossier already
// have their expenses declared for a period. The opener sets
// g_ChiamanteSituazioneCorsi, the hourglass pointer, and shows it modally:
// with "SELEZION" the dossier, calendar year and period are those chosen in
// the open context window and not confirmed yet (cmbNumPratica,
// cmbAnnoSolare, cmbQuadrim), with any other tag ("SELCORSO") the working
// context's. Its load rebuilds the work table Situazione_Corsi
// (selection/CourseSituation.h) and shows it in GrdCorsi; an error is told
// ("Impossibile visualizzare la situazione delle attività formative
// .Errore: ", title "DICHIARAZIONE DI SPESA") and the window still opens.
// Help context 4100. "ESCI" unloads it.
class SituazioneCorsi : public kl::Form<SituazioneCorsi> {
    Q_OBJECT
public:
    SituazioneCorsi();
    ~SituazioneCorsi() override;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    std::unique_ptr<Ui::SituazioneCorsi> ui;
    std::unique_ptr<kl::RecordsetModel> data_;
    GridCaptions* intestazioni_ = nullptr;
};
