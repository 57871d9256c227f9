#include "rendiconto/recognition/windows/SituazioneCorsiRicon.h"

#include "ui_SituazioneCorsiRicon.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "platform/ui/widgets/GridHeadings.h"
#include "rendiconto/recognition/RecognisedSituation.h"
#include "selection/windows/GridCaptions.h"

#include <QHeaderView>

namespace situazione_corsi_ricon {

// The grid's columns in their order: caption and field.
const QList<QPair<QString, QString>> kColonne{
    {"GrupOpe", "GrupOpe"},           {"Operatore", "Operatore"},
    {"CodDiret", "CodDiret"},         {"AnnGest", "AnnGest"},
    {"NumPratica", "NumPratica"},     {"NumDetermina", "NumDetermina"},
    {"Operazione", "IdOperazione"},   {"Num. Corso", "ProgrAttivita"},
    {"Anno Inizio", "AnnoInizio"},    {"Accorp.", "ProgrAccorp"},
    {"Denominazione", "DenCorso"},    {"Stato Avanz.", "Descrizione"},
    {"Rendicontato", "Rendicontato"}, {"Certificato", "Certificato"},
    {"IdAttivita", "IdAttivita"},     {"Ric. Automatico", "RiconosciutoAutomatico"},
};

// The dossier key, the same on every row.
const QStringList kNascoste{"GrupOpe", "Operatore", "CodDiret", "AnnGest", "NumPratica", "NumDetermina"};

}  // namespace situazione_corsi_ricon

SituazioneCorsiRicon::SituazioneCorsiRicon() : ui(std::make_unique<Ui::SituazioneCorsiRicon>()) {
    ui->setupUi(this);
    intestazioni_ = new GridCaptions({}, this);
    on(ui->cmdRiconAuto, &QPushButton::clicked, [this] { cmdRiconAuto_Click(); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

SituazioneCorsiRicon::~SituazioneCorsiRicon() = default;

void SituazioneCorsiRicon::onLoad() {
    ui->cmdRiconAuto->setIcon(Immagini::instance().immagine(QStringLiteral("imgRendiconto")));
    CaricaSituazioneCorsi();
}

void SituazioneCorsiRicon::CaricaSituazioneCorsi() {
    try {
        data_ = std::make_unique<kl::RecordsetModel>(g_dbKL5500, SorgenteSituazioneCorsiRicon());
        intestazioni_->setSourceModel(data_.get());
        ui->GrdCorsi->setModel(intestazioni_);
        // The query's columns shown in the grid's order, under its captions.
        QHeaderView* testata = ui->GrdCorsi->horizontalHeader();
        int posizione = 0;
        for (const auto& [didascalia, campo] : situazione_corsi_ricon::kColonne) {
            for (int colonna = 0; colonna < data_->columnCount(); ++colonna) {
                if (data_->fieldName(colonna).compare(campo, Qt::CaseInsensitive) != 0) continue;
                intestazioni_->setCaption(colonna, didascalia);
                testata->moveSection(testata->visualIndex(colonna), posizione++);
                ui->GrdCorsi->setColumnHidden(colonna, situazione_corsi_ricon::kNascoste.contains(campo));
            }
        }
        kl::widenToHeadings(*ui->GrdCorsi);
        if (data_->rowCount() > 0) ui->GrdCorsi->selectRow(0);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Impossibile visualizzare la situazione dei corsi.Errore: ") + e.description(),
                   kl::vbCritical, QStringLiteral("RICONOSCIUTO CERTIFICATO"));
    }
}

void SituazioneCorsiRicon::cmdRiconAuto_Click() {
    qint32 operazione = 0;
    const QModelIndex corrente = ui->GrdCorsi->currentIndex();
    if (data_ && corrente.isValid()) {
        for (int colonna = 0; colonna < data_->columnCount(); ++colonna)
            if (data_->fieldName(colonna).compare(QLatin1String("IdOperazione"), Qt::CaseInsensitive) == 0)
                operazione = static_cast<qint32>(CampoInNumero(data_->value(corrente.row(), colonna)));
    }
    RiconosciutoAutomaticoOperazione(operazione);
}

#include "moc_SituazioneCorsiRicon.cpp"
