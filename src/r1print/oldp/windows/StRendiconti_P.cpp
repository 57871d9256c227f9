#include "r1print/oldp/windows/StRendiconti_P.h"

#include "ui_StRendiconti_P.h"

#include "r1print/kit/R1BlankModule.h"
#include "r1print/oldp/DatiStampa.h"
#include "r1print/oldp/ModelloRendicontiP.h"
#include "r1print/p/PFormOptions.h"

#include "calc/AggregatedCourses.h"
#include "core/DossierMacroCourses.h"

StRendiconti_P::StRendiconti_P() : ui(std::make_unique<Ui::StRendiconti_P>()) {
    ui->setupUi(this);
    adottaStato(std::make_unique<StatoRendicontiP>());
}

StRendiconti_P::~StRendiconti_P() = default;

void StRendiconti_P::caricaDatiIntestazione() {
    CaricaDatiStampa(statoP());
    // The plans' trainee values come from their macro-courses before any
    // page reads them.
    if (EsistonoMacrocorsi()) AggiornaAllieviValoreMacrocorsi();
}

void StRendiconti_P::stampaModello() { StampaModelloR1(statoP()); }

// serves: StampaModuloVuotoWord
void StRendiconti_P::stampaModuloVuoto() { StampaModuloVuotoR1(statoP().avanzamento, ModuloVuotoP()); }

#include "moc_StRendiconti_P.cpp"
