#include "rendiconto/companies/windows/SituazioneCorsiRicon_Committenti.h"

#include "ui_SituazioneCorsiRicon_Committenti.h"

#include "core/Globals.h"
#include "declaration/windows/CommittentiWindowParts.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/RecordsetModel.h"

SituazioneCorsiRicon_Committenti::SituazioneCorsiRicon_Committenti()
    : ui(std::make_unique<Ui::SituazioneCorsiRicon_Committenti>()) {
    ui->setupUi(this);
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

SituazioneCorsiRicon_Committenti::~SituazioneCorsiRicon_Committenti() = default;

void SituazioneCorsiRicon_Committenti::onLoad() {
    try {
        // Bound but not shown: the dossier key, the same on every row, the
        // certification flag and the activity's id.
        Data = MostraSituazioneCommittenti(this, ui->GrdCorsi, QStringLiteral("QuerySituazioneCorsiRicon_Committenti"),
                                           {0, 1, 2, 3, 4, 5, 12, 13});
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("SituazioneCorsiRicon_Committenti.Form_Load"));
        kl::MsgBox(QStringLiteral("Impossibile visualizzare la situazione dei corsi.Errore: ") + e.description(),
                   kl::vbCritical, QStringLiteral("RENDICONTI"));
    }
}

#include "moc_SituazioneCorsiRicon_Committenti.cpp"
