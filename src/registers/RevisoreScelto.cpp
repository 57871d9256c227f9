#include "registers/RevisoreScelto.h"

QString g_RevisoreScelto;
bool g_PrimaAttivazioneRevSele = false;
