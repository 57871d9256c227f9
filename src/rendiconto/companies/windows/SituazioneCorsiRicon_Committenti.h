#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace kl {
class RecordsetModel;
}

namespace Ui {
class SituazioneCorsiRicon_Committenti;
}

// "Situazione Attività Formative": the client-company state at riconosciuto
// of the working-context dossier's activities
// (QuerySituazioneCorsiRicon_Committenti), by IdAttivita, read-only. A
// failure to read them is told ("Impossibile visualizzare la situazione dei
// corsi.Errore: ", title "RENDICONTI") and the window opens with an empty
// grid.
class SituazioneCorsiRicon_Committenti : public kl::Form<SituazioneCorsiRicon_Committenti> {
    Q_OBJECT
public:
    SituazioneCorsiRicon_Committenti();
    ~SituazioneCorsiRicon_Committenti() override;

protected:
    void onLoad() override;

private:
    std::unique_ptr<Ui::SituazioneCorsiRicon_Committenti> ui;
    std::unique_ptr<kl::RecordsetModel> Data;
};
