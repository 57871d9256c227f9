#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace kl {
class RecordsetModel;
}

namespace Ui {
class SituazioneCorsiRend_Committenti;
}

// The client-company state of the dossier's activities at consuntivo
// (QuerySituazioneCorsi_Committenti of the working-context dossier), by
// IdAttivita. A failure to read them is told ("Impossibile visualizzare la
// situazione dei corsi.Errore: ", title "RENDICONTI") and the pop-up stays.
class SituazioneCorsiRend_Committenti : public kl::Form<SituazioneCorsiRend_Committenti> {
    Q_OBJECT
public:
    SituazioneCorsiRend_Committenti();
    ~SituazioneCorsiRend_Committenti() override;

protected:
    void onLoad() override;

private:
    std::unique_ptr<Ui::SituazioneCorsiRend_Committenti> ui;
    std::unique_ptr<kl::RecordsetModel> Data;
};
