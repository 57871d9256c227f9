#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Whether the recognised hours or trainees of an activity pass what its
// approval and closing declaration allow, so that its public maturato must
// be re-determined (the older section-1 window's "RICONOSCIUTO SPESE").

// The planned (approved) and the closing expected values of the activity.
// Under directive 13 of 2008 and 2009 (g_CodDiret, g_AnnGest) they are
// ValoreAttesoPreventivo and ValoreAttesoChiusura; otherwise each is the
// largest value of the items flagged Concorre_Valore_Atteso "S" and
// Concorre_Totale_Ore "S" plus the largest of those with
// Concorre_Totale_Ore "N" (approved Allievi_Valore of Corsi_Spese_Approvate,
// closing Val_Att of period 99), a group without rows adding 0. Every figure
// is rounded to a whole number, halves to even. Database errors reach the
// caller.
struct ValoriAttesiRideterminato {
    qint64 previsto = 0;
    qint64 chiusura = 0;
};
ValoriAttesiRideterminato ValoriAttesiRiconosciutoSpese(qint32 IdAttivita);

// The texts of the window's boxes that the decision reads.
struct CaselleRiconosciutoSpese {
    QString allieviRiconosciuti;  // txtAllTot_R
    QString allieviChiusura;      // txtTotAll_P
    QString oreRiconosciute;      // txtDurata_R
    QString oreChiusura;          // txtTotOre_P
};

// Nullopt when a box is empty or holds no number (the tab is then closed);
// otherwise whether the limits are passed: the recognised hours above the
// closing hours, or the recognised trainees above the closing value while
// that differs from the planned one. The boxes are read as whole numbers
// ("1.200" is 1200, halves to even).
std::optional<bool> LimitiRiconosciutoSuperati(const CaselleRiconosciutoSpese& caselle,
                                               const ValoriAttesiRideterminato& valori);
