#pragma once

#include <QString>
#include <QtGlobal>

// Records of the stage-60 final-report file copied from one table each;
// errors reach the caller (the driver).

// "S": the characteristics (Caratteristiche) of the dossier's reported
// activities, by activity, topic and characteristic; written as built.
void ScriviRecordCaratteristicheR1(quint8 Stato);

// "T": the rideterminato values and hours (Qry_Val_Att_e_Ore of year 0,
// period 60) of every activity of the dossier number, by activity and item,
// hours and value in the regional form (NumeroRegionale: a decimal comma);
// cleaned.
void ScriviRecordValAttOreRideterminatoR1(const QString& NumPratica);

// "V": the rideterminato public amount (RideterPubbRicon) of each reported
// activity of the dossier number whose amount is present and not 0, by
// activity; cleaned.
void ScriviRecordRideterminatoPubblicoR1(const QString& NumPratica);
