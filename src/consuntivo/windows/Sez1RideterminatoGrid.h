#pragma once

#include "platform/base/Variant.h"

#include <QtGlobal>

#include <functional>

class DeclarationGrid;

// The rideterminato grid of the section-1 windows (dbGridSpese_60): the
// activity's rows of Qry_Val_Att_e_Ore_Provvi of year 0 and period 60, the
// query's columns in its order for the readers by position (11 group, 13
// item, 14 short description), the hours shown before the value.

// Only the item, its description, "Ore" and "V.A." shown; the item's
// three columns have no heading.
void PreparaGrigliaRideterminatoSez1(DeclarationGrid& griglia);

// The grid bound to the activity's rows by group and item, the first one
// current; the five shown columns (11, 13, 14, 15 and 16, whatever their
// order on screen) `larghezze` twips wide, the description (14) narrower
// where the grid would hide the figures beside it.
void CaricaGrigliaRideterminatoSez1(DeclarationGrid& griglia, qint32 IdAttivita, const int (&larghezze)[5]);

// The entry of the current row's hours and value through ImputaCons
// (g_Provenienza "RICONOSCIUTORIDETERMINATO", left so). Without a current
// row "Selezionare una riga dalla tabella." (critical, "Inserisci/Modifica")
// and nothing opens. `cellaMacroVoce` gives the dialog the activity (column
// 0) of the row to edit. When the dialog answers "CONFERMA" the grid is read
// again with the edited item current, and the answer is true; any other
// answer changes nothing.
bool ImputaRideterminatoSez1(DeclarationGrid& griglia, qint32 IdAttivita,
                             std::function<kl::Variant(int colonna)> cellaMacroVoce);
