#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

// The expected value ("valore atteso") of an activity: the one number on
// which the values of its spending items agree (Allievi_Valore approved,
// Val_Att declared), the items taking part being marked in
// Centri_di_Costo_Spese (Concorre_Valore_Atteso, Concorre_Totale_Ore "S").
// None of these traps an error: every error reaches the caller.

// The value on which the cost centres of the approved budget agree. The
// items: the activity's approved rows at stage 18 found in
// Centri_di_Costo_Spese, item 17-1 left out, in code order; each item's
// value is Allievi_Valore of its first approved row (lowest stage). An item
// flagged Concorre_Valore_Atteso "S" opens a block of its group that runs to
// the group's last item: the block gives one figure, the 16-bit sum of its
// values (an empty value in it raises 94, a sum beyond 16 bits 6). Any other
// item gives its own value, an empty one staying empty. Result: Null when
// there is no figure or the figures differ; the one distinct figure
// otherwise, 0 when it is empty. The figures are compared in memory; the
// scratch table StampaVA_P is only read (a call writes nothing, so a print
// waits for no disk flush per page): it stays empty, and rows an earlier
// run left in it are deleted by a call that succeeds.
kl::Variant CaricaStampaValoreAttesoPreventivo(qint32 IdAttivita);

// The same on the closing declaration: the activity's Val_Att_e_Ore rows of
// period 99 (any year, any stage, item 17-1 included), the value of an item
// being Val_Att of its first closing row (lowest year).
kl::Variant CaricaStampaValoreAttesoChiusura(qint32 IdAttivita);

// The expected number of trainees: of an intervention ("I"), its
// AllieviPrevisti; under directive 13, LeggiVAMassimoDir13; under an L2
// directive with project operations, 0; otherwise the 16-bit sum of
// LeggiVAMassimo "N" and "S" (6 beyond 16 bits).
qint16 CalcolaAllieviValoreAtteso(qint32 IdAttivita);

// The greatest Allievi_Valore of the approved rows (any stage) whose
// IdCorsoPrincipale is the activity and whose item has Concorre_Totale_Ore
// equal to the flag and Concorre_Valore_Atteso "S"; 0 when there is none.
qint16 LeggiVAMassimo(const QString& flag, qint32 IdAttivita);
qint16 LeggiVAMassimoDir13(qint32 IdAttivita);

// Corsi.AllieviPrevisti, 0 when empty; a missing activity raises 3021.
qint16 LeggiAllieviPrevisti(qint32 IdAttivita);

// For a merged course (ProgrAccorp not 0): its AllieviPrevisti as a byte.
// Otherwise the sum of the values of its items flagged both
// Concorre_Totale_Ore and Concorre_Valore_Atteso "S" (approved rows of any
// stage / closing rows of any year), as the sum is stored; an empty sum
// gives the Integer 0. A missing activity raises 3021; an empty
// AllieviPrevisti or ProgrAccorp 94, one above 255 6.
kl::Variant ValoreAttesoPreventivo(qint32 IdAttivita);
kl::Variant ValoreAttesoChiusura(qint32 IdAttivita);
