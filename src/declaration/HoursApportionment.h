#pragma once

#include <QStringList>
#include <QtGlobal>

// The automatic apportionment of hours and values of the declaration: the
// work copy Val_Att_e_Ore_Provvi of the window's activity g_IdAttivita and
// period. Database errors reach the caller.
namespace dichiarazione {

// Whether the activity's kind (g_TipologiaCorso) has an item selection for
// the apportionment: a principal or merged course, a project course, a
// handicap intervention.
bool TipologiaRipartibile();

// Shares `oreTotali` among the approved items of the kind in proportion to
// their approved hours (Ore_Spesa over the approved total of the items that
// count in the total hours, or the activity's DurataAnnOre when none
// counts; every item 0 when that total is 0), each rounded to a whole
// number (a half to the even neighbour), and caps each approved value at
// `allievi`. Items 11.1/11.2 and 12.1/12.2 are capped as pairs: the partner
// gives way first; both rows of a pair take the hours of the member met
// first, and both pairs are apportioned in one pass. A missing work row is
// skipped. An item without approved hours, while the total is not 0, gets
// no share: its hours stay and it is returned ("group.item") for the
// operator to be told; its value is still capped. One transaction.
QStringList RipartisciOreValAtt(qint32 allievi, double oreTotali);

}  // namespace dichiarazione
