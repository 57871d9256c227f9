#include "r1print/p/windows/StRendiconti_P_NEW.h"

#include "ui_StRendiconti_P_NEW.h"

#include "r1print/kit/R1BlankModule.h"
#include "r1print/kit/R1HeaderData.h"
#include "r1print/p/PFormOptions.h"
#include "r1print/p/R1PrintDriverP.h"

#include "calc/AggregatedCourses.h"
#include "core/DossierMacroCourses.h"

StRendiconti_P_NEW::StRendiconti_P_NEW() : ui(std::make_unique<Ui::StRendiconti_P_NEW>()) {
    ui->setupUi(this);
    adottaStato(std::make_unique<StatoStampaR1P>());
}

StRendiconti_P_NEW::~StRendiconti_P_NEW() = default;

// serves: CaricaDatiTestata
void StRendiconti_P_NEW::caricaDatiIntestazione() {
    CaricaDatiIntestazioneR1(statoP(), OpzioniDatiIntestazioneP());
    // The run's only write of its own: the plans' trainee values from their
    // macro-courses.
    if (EsistonoMacrocorsi()) AggiornaAllieviValoreMacrocorsi();
}

void StRendiconti_P_NEW::stampaModello() { StampaModelloR1(statoP()); }

// serves: StampaModelloVuoto
void StRendiconti_P_NEW::stampaModuloVuoto() { StampaModuloVuotoR1(statoP().avanzamento, ModuloVuotoP()); }

#include "moc_StRendiconti_P_NEW.cpp"
