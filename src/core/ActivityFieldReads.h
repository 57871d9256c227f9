#pragma once

#include <QtGlobal>

// One field of an activity (table Corsi of KL5500.mdb). Errors reach the
// caller.

// The activity's yearly duration in hours (DurataAnnOre); 0 when no
// activity has that key or its duration is not set.
qint32 LeggiDurataAnnOre(qint32 idAttivita);

// The activity's pathway code (CodPercorso) to the nearest whole number;
// 0 when it is not set or no activity has that key.
qint16 LeggiCodPercorso(qint32 idAttivita);
