#pragma once

// Layouts of the maturato, consuntivo and riconosciuto tables of the
// client-company model: amounts by macro-item per activity and per client
// company, the two groupings of spending items into macro-items, and the
// `_Provvi` work copies, each made from its final table's layout.

#include "schema/SchemaDefs.h"

#include <QList>

namespace kl::schema::companies {

// `TblMaturatiAttivita`, `TblMaturatiAziende`: one row per activity and
// macro-item.
TableDef tblMaturatiLayout(const QString& name);
// `TblMaturatiParzialiAttivita`, `TblMaturatiParzialiAziende`: one row per
// activity and spending item, with its macro-item.
TableDef tblMaturatiParzialiLayout(const QString& name);

// `Cdc_Ms_Attivita`, `Cdc_Ms_Azienda`: all six fields in the key.
TableDef cdcMsLayout(const QString& name);
// Per activity and macro-item (`ConsuntiviAttivita`, `RiconosciutiAttivita`
// and their work copies).
TableDef amountsPerActivityLayout(const QString& name);
// Per activity, client company and macro-item (`ConsuntiviAzienda`,
// `RiconosciutiAzienda` and their work copies).
TableDef amountsPerCompanyLayout(const QString& name);

// The ten tables of the consuntivo and riconosciuto group, in creation
// order; the first, `Cdc_Ms_Attivita`, marks the whole group.
QList<TableDef> consuntiviRiconosciutiGroup();

}  // namespace kl::schema::companies
