#include "core/Globals.h"

QString g_PathApp;
QString g_NomeMdb;
QString g_PathMdb;
QString g_Versione;
QString g_FileAiuto;
QString g_HostServizi;
QString g_PrefissoUrlHost;
bool g_TabDecodificaAggiornate = false;
