#include "menu/windows/VisCorsiOre.h"

#include "ui_VisCorsiOre.h"

#include "menu/HoursAnomalies.h"
#include "menu/windows/AnomalyListWindow.h"

VisCorsiOre::VisCorsiOre() : ui(std::make_unique<Ui::VisCorsiOre>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    on(ui->cmdOK, &QPushButton::clicked, [this] { unload(); });
    on(ui->cmdStampaElenco, &QPushButton::clicked,
       [this] { anomaly_window::stampa(TestoStampaOreSuperioriIstruttoria(anomaly_window::righe(*ui->GrdCorsi))); });
}

VisCorsiOre::~VisCorsiOre() = default;

void VisCorsiOre::onLoad() {
    QList<anomaly_window::Colonna> colonne = anomaly_window::colonneAttivita(4290);
    colonne << anomaly_window::Colonna{QStringLiteral("Tot.Ore Dichiarato"), 2025, Qt::AlignRight}
            << anomaly_window::Colonna{QStringLiteral("Tot.Ore in Istruttoria"), 1890, Qt::AlignRight};
    anomaly_window::impostaGriglia(*ui->GrdCorsi, colonne);
    for (const QStringList& riga : ElencaOreSuperioriIstruttoria(anomaly_window::avanzamentoMenu()))
        anomaly_window::aggiungiRiga(*ui->GrdCorsi, riga);
}

void VisCorsiOre::onActivate() { anomaly_window::attiva(*this, *ui->cmdOK); }

#include "moc_VisCorsiOre.cpp"
