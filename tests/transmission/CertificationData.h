#pragma once

#include <QString>
#include <QStringList>

// What the certification prints need of the fixture dossier and its
// program folder.

// Copies the report definitions as the build makes them (KL_REPORTS_DIR)
// into resources/reports of the program folder.
void copiaReport(const QString& cartellaProgramma);

// The declaration of a period (99: the closing one) of 2009: the course
// 1001 declares 516.46 euro (1.000.000 lire), 8 and 4 trainees, items 2.1
// (value 12, 30 hours) and 4.1 (value 3.5, 10 hours); the merged course
// 1002 declares 700.04 euro (1.355.466 lire) and item 2.1 (value 5, 8
// hours). The dossier's total is 1216.50 euro.
// The statements that write it into KL5500.mdb.
QStringList dichiarazionePeriodo(int quadrimestre);
