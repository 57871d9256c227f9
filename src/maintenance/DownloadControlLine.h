#pragma once

#include <QString>

// Reads the identity of a downloaded dossier from the first line of one of
// its files (kl_corsi.txt): trimmed and split as a record line, field 10 is
// the directive, field 11 the management year, field 17 the dossier
// number. Stores field 10 (a byte, 0 to 255) in g_CodDiretScaricata, then
// field 11 in g_AnnGestScaricata, and returns field 17 trimmed. The name is
// taken relative to the current folder, a full path as it is. Each field is
// read by its kind's reader before any is stored: field 10 a whole number
// from 0 to 255, field 11 a year of four digits, field 17 a dossier number
// of at most 20 characters without line breaks or NUL (an empty one is
// returned as it is, the globals stored). Any failure (a
// missing, empty or unreadable file, a field refused) gives the empty
// text, both globals keeping their values. No message.
QString LeggiFileControlloScarico(const QString& nomeFile);
