#include "selection/windows/Sez1_DatiComplessivi_P.h"

#include "ui_Sez1_DatiComplessivi_P.h"

Sez1_DatiComplessivi_P::Sez1_DatiComplessivi_P() : ui(std::make_unique<Ui::Sez1_DatiComplessivi_P>()) {
    ui->setupUi(this);
    collegaUscita();
}

Sez1_DatiComplessivi_P::~Sez1_DatiComplessivi_P() = default;

void Sez1_DatiComplessivi_P::MostraColonnaRiconosciuto(bool mostra) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->Label19_2, ui->Label10_8, ui->Label10_9, ui->Label10_10, ui->Label10_11,
                                         ui->Label11_1, ui->Label11_6, ui->Label11_7, ui->txtRiconTotT,
                                         ui->txtRiconTotP, ui->txtRiconTotS, ui->TxtRiconTot, ui->TxtRiconM,
                                         ui->TxtRiconF, ui->TxtRiconAllTot})
        w->setVisible(mostra);
}

#include "moc_Sez1_DatiComplessivi_P.cpp"
