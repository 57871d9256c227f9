#pragma once

#include <QString>

// Notices for the program's developers and testers, shown only in the
// "DEBUG" run mode (g_ModoEsecuzione).

// Marks what a tester would want to see; shows nothing in any run mode.
void MsgDebug(const QString& testo);

// Shows the text (information icon, title "(Messaggio visibile solo in
// DEBUG)") in the DEBUG run mode of the program version whose number
// (major * 100 + minor * 10 + revision) is the one given.
void MsgDebugVersione(const QString& testo, int versione);

// Shows "versione - testo" (no icon, the program's title) in the DEBUG run
// mode of the program version whose three numbers written one after the
// other ("587") are the text given.
void MsgDebugDichiarazione(const QString& versione, const QString& testo);

// Shows the text (information icon, title "(MODIFICA AL CODICE DA TESTARE )")
// in every DEBUG run.
void AvvisoCodiceDaTestare(const QString& testo);
