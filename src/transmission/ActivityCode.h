#pragma once

#include <QString>
#include <QtGlobal>

// The four parts of an activity code in the transmission records, from the
// activity's GrupOpe, Operatore, ProgrAttivita and ProgrAccorp:
//   multi-operation directive (g_DirettivaMultiop): ProgrAttivita "A123-4"
//     gives prefix "A", suffix 123, progressive 4, merge ProgrAccorp;
//   any other: prefix GrupOpe, suffix Operatore; ProgrAttivita "12" gives
//     progressive 12 and merge ProgrAccorp, "12-3" gives 12 and 3.
// A numeric ProgrAttivita in a multi-operation directive shows "ANOMALIA: in
// costruzione record tipo B, ..." (critical, "KL5500") and ends the program
// (not checked by EstraiProgrAccorp). Any other failure (no "-", a part that
// is no number) is shown as "number - description" (critical, title
// "KL5500"; the prefix's title carries "ver." and the version) and gives 0
// (the prefix: empty).
QString EstraiPrefissoCodiceAttivita(const QString& GrupOpe, const QString& ProgrAttivita);
qint32 EstraiSuffissoCodiceAttivita(qint32 Operatore, const QString& ProgrAttivita);
qint16 EstraiProgrAttivita(const QString& ProgrAttivita);
qint16 EstraiProgrAccorp(qint16 ProgrAccorp, const QString& ProgrAttivita);
