#pragma once

#include <QString>

// Reads the identity of a downloaded dossier from the first line of one of
// its files (kl_corsi.txt): trimmed and split as a record line, field 10 is
// the directive, field 11 the management year, field 17 the dossier
// number. Stores field 10 (a byte, 0 to 255) in g_CodDiretScaricata, then
// field 11 in g_AnnGestScaricata, and returns field 17 trimmed. The name is
// taken relative to the current folder, a full path as it is. Any failure
// (a missing, empty or unreadable file, a field 10 that is not a number
// from 0 to 255) gives the empty text, the globals not yet stored keeping
// their values. No message.
QString LeggiFileControlloScarico(const QString& nomeFile);
