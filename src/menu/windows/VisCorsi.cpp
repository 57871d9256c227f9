#include "menu/windows/VisCorsi.h"

#include "ui_VisCorsi.h"

#include "core/Globals.h"
#include "menu/DeclaredAboveMaturato.h"
#include "menu/windows/AnomalyListWindow.h"

VisCorsi::VisCorsi() : ui(std::make_unique<Ui::VisCorsi>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    on(ui->cmdSi, &QPushButton::clicked, [this] { rispondi(true); });
    on(ui->cmdNo, &QPushButton::clicked, [this] { rispondi(false); });
    on(ui->cmdStampaElenco, &QPushButton::clicked, [this] {
        anomaly_window::stampa(TestoStampaDichiaratoSuperioreMaturato(anomaly_window::righe(*ui->GrdCorsi), chiusura_));
    });
}

VisCorsi::~VisCorsi() = default;

void VisCorsi::onLoad() {
    chiusura_ = g_QuadrimestreNum == 99;
    setWindowTitle(TitoloDichiaratoSuperioreMaturato(chiusura_));
    ui->Label1->setText(AvvisoDichiaratoSuperioreMaturato(chiusura_));
    QList<anomaly_window::Colonna> colonne = anomaly_window::colonneAttivita(4290);
    colonne << anomaly_window::Colonna{QStringLiteral("Tot. Dichiarato"), 2025, Qt::AlignRight}
            << anomaly_window::Colonna{IntestazioneMaturato(chiusura_), 1890, Qt::AlignRight};
    anomaly_window::impostaGriglia(*ui->GrdCorsi, colonne);
    for (const QStringList& riga : ElencaDichiaratoSuperioreMaturato(anomaly_window::avanzamentoMenu()))
        anomaly_window::aggiungiRiga(*ui->GrdCorsi, riga);
}

void VisCorsi::onActivate() { anomaly_window::attiva(*this, *ui->cmdNo); }

void VisCorsi::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // The opener needs an answer: only SI and NO close the window.
    if (mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

void VisCorsi::rispondi(bool prosegui) {
    g_ProseguiStampaAnomalie = prosegui;
    unload();
}

#include "moc_VisCorsi.cpp"
