#include "r1print/oldm/windows/StRendiconti.h"

#include "ui_StRendiconti.h"

#include "r1print/oldm/DatiRendiconto.h"
#include "r1print/oldm/ModelloRendiconti.h"
#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/kit/R1BlankModule.h"

StRendiconti::StRendiconti() : ui(std::make_unique<Ui::StRendiconti>()) {
    ui->setupUi(this);
    adottaStato(std::make_unique<StatoRendiconti>());
}

StRendiconti::~StRendiconti() = default;

const StatoRendiconti& StRendiconti::statoRendiconti() const {
    return static_cast<const StatoRendiconti&>(statoStampa());
}

StatoRendiconti& StRendiconti::rendiconti() { return static_cast<StatoRendiconti&>(stato()); }

void StRendiconti::caricaDatiIntestazione() { CaricaDatiRendiconto(rendiconti()); }

void StRendiconti::stampaModello() { StampaModelloR1(rendiconti()); }

void StRendiconti::stampaModuloVuoto() {
    ModuloVuotoR1 modulo;
    modulo.attesa = AttesaR1::SenzaCedere;
    StampaModuloVuotoR1(stato().avanzamento, modulo);
}

#include "moc_StRendiconti.cpp"
