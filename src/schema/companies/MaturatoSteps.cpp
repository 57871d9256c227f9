#include "schema/companies/MaturatoSteps.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "schema/companies/MaturatoLayouts.h"
#include "schema/companies/TableCreation.h"

using namespace kl::schema::companies;

void Crea_TblMaturatiAttivita() {
    createWhenMissing(databaseAperto(g_dbKL5500), tblMaturatiLayout("TblMaturatiAttivita"));
}

void Crea_TblMaturatiParzialiAttivita() {
    createWhenMissing(databaseAperto(g_dbKL5500), tblMaturatiParzialiLayout("TblMaturatiParzialiAttivita"));
}

void Crea_TblMaturatiAziende() {
    createWhenMissing(databaseAperto(g_dbKL5500), tblMaturatiLayout("TblMaturatiAziende"));
}

void Crea_TblMaturatiParzialiAziende() {
    createWhenMissing(databaseAperto(g_dbKL5500), tblMaturatiParzialiLayout("TblMaturatiParzialiAziende"));
}

void CreaTabelleConsuntiviRiconosciuti() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QList<kl::schema::TableDef> group = consuntiviRiconosciutiGroup();
    if (tableExistsIgnoringCase(db, group.first().name)) return;
    createMissingOfGroup(db, group);
}
