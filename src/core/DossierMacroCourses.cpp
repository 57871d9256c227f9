#include "core/DossierMacroCourses.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"

bool EsistonoMacrocorsi() {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE TipoAttivita = 'M' AND NumPratica = ") +
                      sqlTesto(g_NumPratica)) > 0;
}
