#pragma once

// Program-wide module globals shared by the subsystems. Each group says who
// sets it; tests reset them through their fixtures.

#include <QString>

// Program paths, set by the start-up when it opens the database.
extern QString g_PathApp;   // program folder with a trailing separator ("/")
extern QString g_NomeMdb;   // "KL5500.mdb"
extern QString g_PathMdb;   // g_PathApp + g_NomeMdb
extern QString g_Versione;  // "Ver. " + major.minor.revision
extern QString g_FileAiuto;
extern QString g_HostServizi;
extern QString g_PrefissoUrlHost;
extern bool g_TabDecodificaAggiornate;
