#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class SituazioneCorsiRend;
}
namespace kl {
class RecordsetModel;
}
class GridCaptions;

// "Situazione Attività Formative" of the final report: the activities of
// the working context's dossier that the final report covers, with their
// stage and whether they are reported in section 1 (QuerySituazioneCorsi,
// selection/CourseSituation.h). Shown modally by the section-1 selector in
// its consuntivo mode. An error of its load is told ("Impossibile
// visualizzare la situazione dei corsi.Errore: ", title "RENDICONTI") and
// the window still opens. "ESCI" unloads it.
class SituazioneCorsiRend : public kl::Form<SituazioneCorsiRend> {
    Q_OBJECT
public:
    SituazioneCorsiRend();
    ~SituazioneCorsiRend() override;

protected:
    void onLoad() override;

private:
    std::unique_ptr<Ui::SituazioneCorsiRend> ui;
    std::unique_ptr<kl::RecordsetModel> data_;
    GridCaptions* intestazioni_ = nullptr;
};
