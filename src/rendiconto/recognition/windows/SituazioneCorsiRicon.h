#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class SituazioneCorsiRicon;
}
namespace kl {
class RecordsetModel;
}
class GridCaptions;

// "Situazione Attività Formative" of the auditor phase: the activities of
// the dossier (g_Provenienza "Pratica") or of an operation ("Operazione",
// g_IdOperazioneCorrente) with their reporting and certification state
// (SorgenteSituazioneCorsiRicon), ordered by operation and activity. An
// error of its load is told ("Impossibile visualizzare la situazione dei
// corsi.Errore: ", title "RICONOSCIUTO CERTIFICATO") and the window still
// opens. cmdRiconAuto takes the operation of the current row, whose
// automatic compilation is suspended (RiconosciutoAutomaticoOperazione);
// CmdEsci unloads the window.
class SituazioneCorsiRicon : public kl::Form<SituazioneCorsiRicon> {
    Q_OBJECT
public:
    SituazioneCorsiRicon();
    ~SituazioneCorsiRicon() override;

protected:
    void onLoad() override;

private:
    void CaricaSituazioneCorsi();
    void cmdRiconAuto_Click();

    std::unique_ptr<Ui::SituazioneCorsiRicon> ui;
    std::unique_ptr<kl::RecordsetModel> data_;
    GridCaptions* intestazioni_ = nullptr;
};
