#include "selection/windows/SituazioneCorsi.h"

#include "ui_SituazioneCorsi.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "platform/ui/widgets/GridHeadings.h"
#include "selection/CourseSituation.h"
#include "selection/windows/GridCaptions.h"
#include "selection/windows/Selezion.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>
#include <QCoreApplication>

namespace situazione_corsi {

// The captions of the grid's columns, in the work table's order.
QStringList intestazioni() {
    return {QStringLiteral("IdAttivita"),         QStringLiteral("TipoAttivita"), QStringLiteral("IdCorsoPadre"),
            QStringLiteral("IdCorsoPrincipale"),  QStringLiteral("GrupOpe"),      QStringLiteral("Operatore"),
            QStringLiteral("Num. Corso"),         QStringLiteral("Anno Inizio"),  QStringLiteral("Accorp."),
            QStringLiteral("CodDiret"),           QStringLiteral("AnnGest"),      QStringLiteral("Denominazione Corso"),
            QStringLiteral("Dichiarazione Costi")};
}

// The identifying columns the operator has no use for.
const QList<int> kColonneNascoste{2, 3, 4, 5, 9, 10};

PeriodoSituazione periodoScelto() {
    if (g_ChiamanteSituazioneCorsi == QLatin1String("SELEZION") && Selezion::isLoaded()) {
        const Selezion& selezion = Selezion::instance();
        return PeriodoDaSceltaSelezion(selezion.control<QComboBox>(QStringLiteral("cmbNumPratica"))->currentText(),
                                       selezion.control<QComboBox>(QStringLiteral("cmbAnnoSolare"))->currentText(),
                                       selezion.control<QComboBox>(QStringLiteral("cmbQuadrim"))->currentText());
    }
    return PeriodoDelContesto();
}

}  // namespace situazione_corsi

SituazioneCorsi::SituazioneCorsi() : ui(std::make_unique<Ui::SituazioneCorsi>()) {
    ui->setupUi(this);
    intestazioni_ = new GridCaptions(situazione_corsi::intestazioni(), this);
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

SituazioneCorsi::~SituazioneCorsi() = default;

void SituazioneCorsi::onLoad() {
    setHelpContext(4100);
    try {
        const PeriodoSituazione periodo = situazione_corsi::periodoScelto();
        RiempiSituazioneCorsi(periodo);
        data_ = std::make_unique<kl::RecordsetModel>(g_dbKL5500, SorgenteSituazioneCorsi());
        intestazioni_->setCaption(12, IntestazioneDichiarazioneCosti(periodo.periodo, data_->rowCount() == 0));
        intestazioni_->setSourceModel(data_.get());
        ui->GrdCorsi->setModel(intestazioni_);
        for (int colonna : situazione_corsi::kColonneNascoste) ui->GrdCorsi->setColumnHidden(colonna, true);
        kl::widenToHeadings(*ui->GrdCorsi);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Impossibile visualizzare la situazione delle attività formative .Errore: ") +
                       e.description(),
                   kl::vbCritical, QStringLiteral("DICHIARAZIONE DI SPESA"));
    }
}

void SituazioneCorsi::onActivate() {
    repaint();
    PuntatoreNormale();
    kl::DoEvents();
    ui->CmdEsci->setFocus();
}

#include "moc_SituazioneCorsi.cpp"
