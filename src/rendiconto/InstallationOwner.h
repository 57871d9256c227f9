#pragma once

#include <QString>

// The operator the installation belongs to, from its first row of
// Installazione. Errors reach the caller: an empty table 3021, a Null value
// 94.
QString LeggiGrupOpeInstallazione();
qint32 LeggiOperatoreInstallazione();
