#include "selection/windows/Sez1_DatiComplessivi.h"

#include "ui_Sez1_DatiComplessivi.h"

Sez1_DatiComplessivi::Sez1_DatiComplessivi() : ui(std::make_unique<Ui::Sez1_DatiComplessivi>()) {
    ui->setupUi(this);
    collegaUscita();
}

Sez1_DatiComplessivi::~Sez1_DatiComplessivi() = default;

void Sez1_DatiComplessivi::MostraColonnaRiconosciuto(bool mostra) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->Label19_2, ui->Label10_2, ui->Label11_1, ui->Label11_6, ui->Label11_7,
                                         ui->TxtRiconTot, ui->TxtRiconM, ui->TxtRiconF, ui->TxtRiconAllTot})
        w->setVisible(mostra);
}

#include "moc_Sez1_DatiComplessivi.cpp"
