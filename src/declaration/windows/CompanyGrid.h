#pragma once

class DeclarationGrid;

// The captions and hidden key columns of the client-company grids of the
// declaration (declaration/DeclarationCompanies.h gives their sources): the
// list's eight columns, or with `dettaglio` the detail's twelve, whose
// amounts show as "General Number".
void IntestaGrigliaAziende(DeclarationGrid& griglia, bool dettaglio);
