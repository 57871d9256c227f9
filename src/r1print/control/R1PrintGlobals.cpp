#include "r1print/control/R1PrintGlobals.h"

QString g_TipoStampa;
QString g_SezioneDaStampare;
bool g_StampaModuloVuoto = false;
