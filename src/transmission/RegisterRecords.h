#pragma once

#include <QtGlobal>

// The register records of the final-report file, each line cleaned
// (PulisciTestoRecord: a "#" or a line break typed anywhere cannot break
// the file's records) and ended by the stage and g_NumInstall. Errors reach
// the caller (the driver).

// "D": one per trainee (AllieviAnagrafica) enrolled in a course of the
// dossier whose FineCorso is false, by tax code; a "#" of the street
// address written "N".
void ScriviRecordAllieviR1(quint8 Stato);

// "F": one per teacher (DocentiAnagrafica) on any course of the dossier, by
// tax code; telephone prefix always empty; each experience text with its
// line breaks as blanks, cut to 255 characters.
void ScriviRecordDocentiR1(quint8 Stato);

// "G": the release-of-balance report of the dossier's Rendiconti row; no
// row raises 3021.
void ScriviRecordVerbaleR1(quint8 Stato);

// "H": one per teacher on a course of the dossier (DocentiCorsi), by
// course and tax code; the hourly cost "###0.00" with a point, empty when
// Null.
void ScriviRecordDocentiCorsiR1(quint8 Stato);

// An experience text of the teacher record: line breaks as blanks, the
// first 255 characters.
QString TestoEsperienzaR1(const QString& testo);
