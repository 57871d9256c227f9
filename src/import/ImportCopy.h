#pragma once

#include "maintenance/SafetyCopy.h"

// The whole copy of KL5500.mdb taken before an import stages anything:
// "_IMPORT" after the database path; a failed copy or restore is told under
// the title "DICHIARAZIONE DI SPESA" (Crea_DB_Backup, Ripristina_DB_Backup
// with these options).
extern const CopiaDiSicurezza kCopiaImportazione;
