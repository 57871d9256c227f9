#include "selection/windows/SituazioneCorsiRend.h"

#include "ui_SituazioneCorsiRend.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "platform/ui/widgets/GridHeadings.h"
#include "selection/CourseSituation.h"
#include "selection/windows/GridCaptions.h"

namespace situazione_corsi_rend {

QStringList intestazioni() {
    return {QStringLiteral("GrupOpe"),
            QStringLiteral("Operatore"),
            QStringLiteral("CodDiret"),
            QStringLiteral("AnnGest"),
            QStringLiteral("NumPratica"),
            QStringLiteral("NumDetermina"),
            QStringLiteral("Num. Corso"),
            QStringLiteral("Anno Inizio"),
            QStringLiteral("Progr. Accorp."),
            QStringLiteral("Denominazione Corso"),
            QStringLiteral("Stato di Avanzamento"),
            QStringLiteral("Rendicontato")};
}

// The dossier key, the same on every row, and the activity's id.
const QList<int> kColonneNascoste{0, 1, 2, 3, 4, 5, 12};

}  // namespace situazione_corsi_rend

SituazioneCorsiRend::SituazioneCorsiRend() : ui(std::make_unique<Ui::SituazioneCorsiRend>()) {
    ui->setupUi(this);
    intestazioni_ = new GridCaptions(situazione_corsi_rend::intestazioni(), this);
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

SituazioneCorsiRend::~SituazioneCorsiRend() = default;

void SituazioneCorsiRend::onLoad() {
    try {
        data_ = std::make_unique<kl::RecordsetModel>(g_dbKL5500, SorgenteSituazioneCorsiRend());
        intestazioni_->setSourceModel(data_.get());
        ui->GrdCorsi->setModel(intestazioni_);
        for (int colonna : situazione_corsi_rend::kColonneNascoste) ui->GrdCorsi->setColumnHidden(colonna, true);
        kl::widenToHeadings(*ui->GrdCorsi);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Impossibile visualizzare la situazione dei corsi.Errore: ") + e.description(),
                   kl::vbCritical, QStringLiteral("RENDICONTI"));
    }
}

#include "moc_SituazioneCorsiRend.cpp"
