#pragma once

#include <QString>

// Direct access to the program's KL5500.ini, beside the shared g_cFileINI,
// and the addition of the sections and keys an older file lacks.

// Writes the key into the section of KL5500.ini (created when missing).
// True on success. An error is shown ("ScriviINI - number - description")
// and gives false.
bool ScriviINI(const QString& sezione, const QString& chiave, const QString& valore);

// The key's value in the section of KL5500.ini, at most 254 characters;
// one blank (" ") when the section or the key is absent, the empty text
// when the key is there with an empty value. Callers trim. An error is
// shown ("LeggiINI - number - description") and gives the empty text.
QString LeggiINI(const QString& sezione, const QString& chiave);

// When no line of the file, with the blanks around it removed, is the
// header "[sezione]" (same letter case), appends an empty line, the header
// and "chiave=". File errors reach the caller.
void AggiungiSezioneINI(const QString& sezione, const QString& chiave);

// When no line of the file contains the key's text anywhere, inserts
// "chiave=valore" right after the first line that contains the anchor
// (a file without the anchor stays as it is). The section header is not
// used: the anchor decides where the key lands. File errors reach the
// caller.
void AggiungiChiaveINI(const QString& intestazioneSezione, const QString& chiave, const QString& valore,
                       const QString& ancora);

// The two rewrites behind the additions: the new content is written to
// KL5500NEW.INI (with the permissions of KL5500.INI), the old file is kept as
// KL5500INI.OLD until the new one has taken its place by a rename, and
// neither work file is left afterwards. Every line already in the file,
// comments included, stays where it stands.
void RiscriviFileINI(const QString& sezione, const QString& chiave);
void RiscriviFileINIChiave(const QString& chiave, const QString& valore, const QString& ancora);
