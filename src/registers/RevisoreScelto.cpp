#include "registers/RevisoreScelto.h"

QString g_RevisoreScelto;
