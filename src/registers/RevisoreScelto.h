#pragma once

#include <QString>

// The auditor handed between the auditor card and its search list
// (RevElenco): the card puts the IdRevisore of the auditor it shows before
// showing the list; the list replaces it with the chosen auditor's on
// "Conferma" only, so an unchanged or empty value after it means that the
// card stays where it is.
extern QString g_RevisoreScelto;

// True from the loading of the auditor choice (RevSele) until its first
// activation, which does the window's one-time work.
extern bool g_PrimaAttivazioneRevSele;
