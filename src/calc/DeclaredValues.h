#pragma once

#include <QString>
#include <QtGlobal>

// One declared value of a spending item in a declaration-body table named by
// the caller (the columns of Val_Att_e_Ore, in its order: IdAttivita,
// AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore), whatever
// its AnnoSolare. The P-layout section-1 window keeps in Val_Att_e_Ore_Provvi
// the trainee counts of items 17-3 and 17-4 this way (pseudo-periods 47 and
// 67).

// Val_Att of the first matching row as a 16-bit whole number (half to even);
// 0 without a row. Errors reach the caller: an empty value (94), a value
// outside the 16-bit range (6).
qint16 LeggiValAtt(qint32 IdAttivita, int Cod_Gruppo, int Cod_Spesa, int Quadrimestre, const QString& tabella);

// Replaces the item's rows (any AnnoSolare) by one row with AnnoSolare 0,
// Val_Att = `valore` and Ore 0, written by column position. The delete and
// the insert are one transaction: a failure leaves the rows as they were.
// True when written; any error gives false, without a message.
bool ScriviValAtt(qint32 IdAttivita, int Cod_Gruppo, int Cod_Spesa, int Quadrimestre, const QString& tabella,
                  qint16 valore);

// Cod_Gruppo_M of the item's first CdC_Ms row for the directive and year
// (AnnGest compared as text). Errors reach the caller: no row (3021).
quint8 LeggiCodGruppoM(int CodDiret, const QString& AnnGest, int Cod_Gruppo, int Cod_Spesa);
