#include "r1print/control/R1PrintGlobals.h"

QString g_TipoStampa;
