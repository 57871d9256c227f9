#pragma once

#include "declaration/DeclarationTotals.h"

#include <QList>
#include <QStringList>

// The maturato grids of the declaration's maturato tab, for the window's
// activity g_IdAttivita and the working-context period (g_AnnoSolare,
// g_QuadrimestreNum: 99 the closing). Amounts are in euro; lire are euro
// times 1936.27 rounded half to even; formats through the program's Italian
// locale. None of these traps an error: the window's procedures do.
namespace dichiarazione {

// The period's maturato item by item into the work copy
// TabGrdMaturatoQR_Provvi, emptied first whatever it held: one row per
// declared item (Qry_Val_Att_e_Ore of the period) approved at stage 18 whose
// group's Concorre_Fonti holds a value other than "S", its maturato
// (CalcolaMaturatoPerTipoProvvi; the closing asks for year 0 and period 99)
// rounded half to even to the cent. Both grid tables are created first when
// missing; a creation that fails ends the program after its own message.
void CostruisciMaturatoQ();

// A project's period maturato: the work copy emptied, then one row per item
// summing what the project's modules (its "C" activities) saved in
// TabGrdMaturatoQR for the period, parameter, hours and value 0.
void CostruisciMaturatoQProgetto();

// The seven cells of each work-copy row, by its key: group, item, short
// description, "E. " and the euro parameter ("##0.00000"), hours, value,
// "E. " and the maturato ("###,###,##0.00").
QList<QStringList> RigheGrigliaMaturatoQ();

// The year's maturato of every declared item of the period approved at
// stage 18, private groups included (CalcolaMaturatoPerTipo2, unrounded),
// by group and item: the grid rows in the working currency g_Valuta
// (parameter and maturato in lire with "L. " under "LIRE", in euro with
// "E. " otherwise; the approved hours) and the total in euro.
struct GrigliaMaturatoAnnuale {
    QList<QStringList> righe;
    double totale = 0;
};
GrigliaMaturatoAnnuale CalcolaGrigliaMaturatoA();

// A maturato total as its two boxes show it: lire "###,###,###,##0", euro
// "###,###,##0.00".
TestiImporto TestiTotaleMaturato(double euro);

}  // namespace dichiarazione
