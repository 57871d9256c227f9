#pragma once

#include <QString>
#include <QtGlobal>

// The declaration file's name, headers, operator record and trailer. The
// records go to the open transmission file and to g_TestoTrasmissione
// (TransmissionOutput.h), header and operator lines cleaned.

// "KL5500_DPS_<major>-<minor>-<revision>_<year>-<period>_<dossier>.<GrupOpe><Operatore>",
// period "C" for 99, "/" and "\" of the dossier as "-". Also sets
// g_NumInstall (Installazione row of g_GrupOpe, g_Operatore, trimmed, padded
// with "0" to four characters; "0000" without a row) and
// g_ProgressivoInvioDPS "1", and adds one to NumTrasm of the period's
// Trasmessi row of the dossier as given (the row added when missing).
QString ComponiNomeFileDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica);

// A header record, TipoRecord "Z" or "W".
void ScriviTestataDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica, const QString& TipoRecord);

// The "A" record of the Operatore row of g_GrupOpe, g_Operatore; nothing
// without the row.
void ScriviRecordOperatoreDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica);

// "#Z#,#EOF#", not cleaned.
void ScriviChiusuraDPS();

// The declaration date as "yyyymmdd": g_DataDichiarazione when given, else
// the period's print date (LeggiDataStampa), else empty.
QString DataDichiarazioneDPS();
