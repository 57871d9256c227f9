#include "declaration/windows/SituazioneCorsiRend_Committenti.h"

#include "ui_SituazioneCorsiRend_Committenti.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "selection/windows/GridCaptions.h"
#include "platform/ui/widgets/RecordsetModel.h"

SituazioneCorsiRend_Committenti::SituazioneCorsiRend_Committenti()
    : ui(std::make_unique<Ui::SituazioneCorsiRend_Committenti>()) {
    ui->setupUi(this);
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

SituazioneCorsiRend_Committenti::~SituazioneCorsiRend_Committenti() = default;

void SituazioneCorsiRend_Committenti::onLoad() {
    try {
        Data = std::make_unique<
            kl::RecordsetModel>(g_dbKL5500,
                                QStringLiteral(
                                    "SELECT * FROM QuerySituazioneCorsi_Committenti WHERE GrupOpe = %1 AND Operatore "
                                    "= %2 AND AnnGest = %3 AND NumPratica = %4 AND NumDetermina = %5 ORDER BY "
                                    "IdAttivita")
                                    .arg(sqlTesto(g_GrupOpe))
                                    .arg(g_Operatore)
                                    .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina)));
        auto* intestazioni =
            new GridCaptions({"GrupOpe", "Operatore", "CodDiret", "AnnGest", "NumPratica", "NumDetermina", "Num. Corso",
                              "Anno Inizio", "Progr. Accorp.", "Denominazione Corso", "Stato di Avanzamento",
                              "Gestione Committenti", "Certificato", "IdAttivita"},
                             this);
        intestazioni->setSourceModel(Data.get());
        ui->GrdCorsi->setModel(intestazioni);
        // The dossier key, the same on every row, and the activity's id.
        for (int colonna : {0, 1, 2, 3, 4, 5, 13}) ui->GrdCorsi->setColumnHidden(colonna, true);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Impossibile visualizzare la situazione dei corsi.Errore: ") + e.description(),
                   kl::vbCritical, QStringLiteral("RENDICONTI"));
    }
}
