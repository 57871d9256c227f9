#include "r1print/current/windows/StRendiconti_M_NEW.h"

#include "ui_StRendiconti_M_NEW.h"

#include "r1print/current/R1PrintDriver.h"
#include "r1print/kit/R1BlankModule.h"
#include "r1print/kit/R1HeaderData.h"

StRendiconti_M_NEW::StRendiconti_M_NEW() : ui(std::make_unique<Ui::StRendiconti_M_NEW>()) {
    ui->setupUi(this);
    adottaStato(std::make_unique<R1PageState>());
}

StRendiconti_M_NEW::~StRendiconti_M_NEW() = default;

void StRendiconti_M_NEW::caricaDatiIntestazione() { CaricaDatiIntestazioneR1(stato()); }

void StRendiconti_M_NEW::stampaModello() { StampaModelloR1(stato()); }

void StRendiconti_M_NEW::stampaModuloVuoto() { StampaModuloVuotoR1(stato().avanzamento); }

#include "moc_StRendiconti_M_NEW.cpp"
