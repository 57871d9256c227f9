#include "r1print/oldp/windows/StRendiconti_P.h"

#include "ui_StRendiconti_P.h"

#include "r1print/kit/R1BlankModule.h"
#include "r1print/oldp/DatiStampa.h"
#include "r1print/p/PFormOptions.h"

#include "calc/AggregatedCourses.h"
#include "core/DossierMacroCourses.h"

namespace {

StRendiconti_P::ModelloR1P& modelloInUso() {
    static StRendiconti_P::ModelloR1P modello;
    return modello;
}

}  // namespace

StRendiconti_P::ModelloSostituito::ModelloSostituito(ModelloR1P modello)
    : precedente(std::exchange(modelloInUso(), std::move(modello))) {}

StRendiconti_P::ModelloSostituito::~ModelloSostituito() { modelloInUso() = std::move(precedente); }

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

void StRendiconti_P::stampaModello() { modelloInUso()(statoP()); }

void StRendiconti_P::stampaModuloVuoto() { StampaModuloVuotoR1(statoP().avanzamento, ModuloVuotoP()); }
