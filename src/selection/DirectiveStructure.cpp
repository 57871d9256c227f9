#include "selection/DirectiveStructure.h"

#include "calc/StructureMessage.h"

void StrutturaDirettivaNonGestita() { strutturaDirettivaNonGestita(); }
