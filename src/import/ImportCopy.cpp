#include "import/ImportCopy.h"

const CopiaDiSicurezza kCopiaImportazione{QStringLiteral("_IMPORT"), QStringLiteral("DICHIARAZIONE DI SPESA"),
                                          QStringLiteral("Ripristina_DB_Backup"),
                                          QStringLiteral("DICHIARAZIONE DI SPESA")};
