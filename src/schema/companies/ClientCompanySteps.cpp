#include "schema/companies/ClientCompanySteps.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "schema/companies/ClientCompanyLayouts.h"
#include "schema/companies/TableCreation.h"

using namespace kl::schema::companies;

void Crea_AziendeCorsi() { createWhenMissing(databaseAperto(g_dbKL5500), aziendeCorsiLayout("AziendeCorsi")); }

void Crea_AziendeCorsi_Provvi() {
    createWhenMissing(databaseAperto(g_dbKL5500), aziendeCorsiLayout("AziendeCorsi_Provvi"));
}

void Crea_QuotePubblichePrivate40() { createWhenMissing(databaseAperto(g_dbKL5500), quotePubblichePrivate40()); }

void Crea_QuotePubblichePrivatePeriodo() {
    createWhenMissing(databaseAperto(g_dbKL5500), quotePubblichePrivatePeriodo());
}

void Crea_QuotePubblichePrivate60() { createWhenMissing(databaseAperto(g_dbKL5500), quotePubblichePrivate60()); }

void Crea_AziendeCorsiDichiarazioni() {
    createWhenMissing(databaseAperto(g_dbKL5500), aziendeCorsiDichiarazioniLayout("AziendeCorsiDichiarazioni"));
}

void Crea_AziendeCorsiDichiarazioni_Provvi() {
    createWhenMissing(databaseAperto(g_dbKL5500), aziendeCorsiDichiarazioniLayout("AziendeCorsiDichiarazioni_Provvi"));
}

void Crea_TotaliSpeseGenerali_e_Allievi() {
    createWhenMissing(databaseAperto(g_dbKL5500), totaliSpeseGeneraliEAllievi());
}

void Crea_TotaliSpeseGenerali_e_AllieviB() {
    createWhenMissing(databaseAperto(g_dbKL5500), totaliSpeseGeneraliEAllieviB());
}
