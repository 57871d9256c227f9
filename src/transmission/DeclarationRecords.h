#pragma once

#include <QString>
#include <QtGlobal>

// The declaration file's records of KL5500.mdb, each line cleaned and
// written to the open transmission file and g_TestoTrasmissione:
//  "B" one per declared expense of the dossier's period (Qry_Spese_Sostenute
//      by IdAttivita), with its accrued amounts and its receipts office;
//  "C" one per declared item value (Qry_Val_Att_e_Ore by IdAttivita,
//      Cod_Gruppo, Cod_Spesa) with its two accrued amounts;
//  "N" one per client-company share of the period
//      (AziendeCorsiDichiarazioni).
// Amounts "###########0.00" with a point (lire "###############0"); the
// accrued amounts come from the maturato engine. A Null amount to format,
// or an activity without its TabGrdMaturatoQR row where one is read, fails
// the file.

// False when an expense has no receipts office (Spese_Sostenute_SEDEGIUST
// row of its activity and period): after the message "Record Sede dei
// giustificativi non trovato ..." (critical, "DICHIARAZIONE DI SPESA") no
// further "B" record is written and the file must not be completed.
//
// In an L2 directive with project operations an expense of a type other
// than "C" and "P" has its three amounts empty.
bool ScriviRecordSpeseSostenuteDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica);

// In an L2 directive with project operations, an item of an activity other
// than "C" carries its own stored grid amount (TabGrdMaturatoQR row of
// Cod_Gruppo, Cod_Spesa) as plain text, in both amount fields.
void ScriviRecordValAttOreDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica);

void ScriviRecordAziendeDichiarazioniDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica);

// Debugging repair of a project without its grid row for the period: one
// TabGrdMaturatoQR row copied from the first item group of the dossier's
// rows of that period (its Tot_Spesa the group's sum; parameter, hours and
// trainees 0; Tot_SpesaPieno Null). False when there is no group or the
// insert fails.
bool ScriviTabGrdMaturatoQR(qint32 IdAttivita, int AnnoSolare, quint8 Quadrimestre);
