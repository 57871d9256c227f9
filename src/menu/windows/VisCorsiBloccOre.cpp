#include "menu/windows/VisCorsiBloccOre.h"

#include "ui_VisCorsiBloccOre.h"

#include "menu/HoursAnomalies.h"
#include "menu/windows/AnomalyListWindow.h"

VisCorsiBloccOre::VisCorsiBloccOre() : ui(std::make_unique<Ui::VisCorsiBloccOre>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    on(ui->cmdOK, &QPushButton::clicked, [this] { unload(); });
    on(ui->cmdStampaElenco, &QPushButton::clicked, [this] {
        anomaly_window::stampa(TestoStampaCentriCostoSuperioriIstruttoria(anomaly_window::righe(*ui->GrdCorsi)));
    });
}

VisCorsiBloccOre::~VisCorsiBloccOre() = default;

void VisCorsiBloccOre::onLoad() {
    anomaly_window::impostaGriglia(*ui->GrdCorsi, anomaly_window::colonneAttivita(8220));
    for (const QStringList& riga : ElencaCentriCostoSuperioriIstruttoria(anomaly_window::avanzamentoMenu()))
        anomaly_window::aggiungiRiga(*ui->GrdCorsi, riga);
}

void VisCorsiBloccOre::onActivate() { anomaly_window::attiva(*this, *ui->cmdOK); }

#include "moc_VisCorsiBloccOre.cpp"
