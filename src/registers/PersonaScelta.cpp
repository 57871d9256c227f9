#include "registers/PersonaScelta.h"

PersonaScelta g_PersonaScelta;
