#include "declaration/windows/SituazioneCorsiRend_Committenti.h"

#include "ui_SituazioneCorsiRend_Committenti.h"

#include "core/Globals.h"
#include "declaration/windows/CommittentiWindowParts.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/RecordsetModel.h"

SituazioneCorsiRend_Committenti::SituazioneCorsiRend_Committenti()
    : ui(std::make_unique<Ui::SituazioneCorsiRend_Committenti>()) {
    ui->setupUi(this);
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

SituazioneCorsiRend_Committenti::~SituazioneCorsiRend_Committenti() = default;

void SituazioneCorsiRend_Committenti::onLoad() {
    try {
        // The dossier key, the same on every row, and the activity's id.
        Data = MostraSituazioneCommittenti(this, ui->GrdCorsi, QStringLiteral("QuerySituazioneCorsi_Committenti"),
                                           {0, 1, 2, 3, 4, 5, 13});
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Impossibile visualizzare la situazione dei corsi.Errore: ") + e.description(),
                   kl::vbCritical, QStringLiteral("RENDICONTI"));
    }
}

#include "moc_SituazioneCorsiRend_Committenti.cpp"
