#pragma once

#include <QString>
#include <QtGlobal>

// Figures that the section-1 checks compare with the rideterminato typed
// for the activity. The four work-copy figures read Val_Att_e_Ore_Provvi
// without an activity condition: the window fills it with the activity on
// screen only. Items count through Centri_di_Costo_Spese (joined on
// Cod_Spesa and Cod_Gruppo: an item missing there counts nowhere). A Null
// figure (no qualifying item) is 0; the rest is rounded half to even into
// the result's type, so a figure beyond it raises error 6 (Overflow).
// No failure is trapped: database errors reach the caller.

// Largest Val_Att over the items with Concorre_Valore_Atteso "S" and
// Concorre_Totale_Ore equal to the flag ("S" or "N"); 0 to 255.
quint8 CalcolaConcorreValoreAtteso(const QString& flag);
// Sum of Val_Att over the items with both flags "S"; 0 to 255.
quint8 CalcolaConcorreValoreAttesoApp();
// Sum of Ore over the items with Concorre_Totale_Ore "S"; 16-bit.
qint16 calcolaSommaOreSpeseRideterminatoConcorreS();
// Largest Ore (despite the name) over the same items; 16-bit.
qint16 calcolaSommaOreSpeseRideterminatoConcorreS_13();

// TotEuro of the activity's approved row of one spending item (the first
// row the database gives). No row: error 3021; a Null TotEuro: error 94.
double LeggiTotEuroApprovato(qint32 IdAttivita, quint8 Cod_Gruppo, quint8 Cod_Spesa);
// Sum of the activity's approved TotEuro over its items that CdC_Ms maps,
// for the activity's own CodDiret and AnnGest, to the macro-item group. No
// such item: the sum is Null, error 94.
double SommaApprovatoMacrovoce(quint8 Cod_Gruppo_M, qint32 IdAttivita);
