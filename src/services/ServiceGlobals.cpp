#include "services/ServiceGlobals.h"

QString g_UrlServizio;
QString g_ServizioCorrente;
QString g_ParametriServizio;
bool g_BloccoRisposta = false;
bool g_RispostaCompleta = false;
