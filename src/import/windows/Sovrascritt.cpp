#include "import/windows/Sovrascritt.h"

#include "ui_Sovrascritt.h"

#include "import/OverwriteQuestion.h"

Sovrascritt::Sovrascritt() : ui(std::make_unique<Ui::Sovrascritt>()) {
    ui->setupUi(this);
    on(ui->cmdSi, &QPushButton::clicked, [this] { rispondi(QStringLiteral("SI")); });
    on(ui->cmdNo, &QPushButton::clicked, [this] { rispondi(QStringLiteral("NO")); });
    on(ui->cmdSiTutti, &QPushButton::clicked, [this] { rispondi(QStringLiteral("TUTTI")); });
}

Sovrascritt::~Sovrascritt() = default;

void Sovrascritt::onLoad() {
    ui->Label2->setText(QStringLiteral("(attività: ") + g_SovrProgrAttivita + QLatin1Char('-') + g_SovrAnnoInizio +
                        QLatin1Char('-') + g_SovrProgrAccorp + QLatin1Char('-') + g_SovrAnnGest +
                        QStringLiteral(", quadrimestre: ") + g_SovrQuadrimestre + QLatin1Char('-') + g_SovrAnnoSolare +
                        QLatin1Char(')'));
}

void Sovrascritt::rispondi(const QString& risposta) {
    g_RispostaSovrascrittura = risposta;
    unload();
}

#include "moc_Sovrascritt.cpp"
