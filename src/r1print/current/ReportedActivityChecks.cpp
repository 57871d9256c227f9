#include "r1print/current/ReportedActivityChecks.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Recordset.h"

namespace {

bool nessunaAttivita(const QString& condizione) {
    auto rs =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT IdAttivita FROM Corsi WHERE GrupOpe = %1 AND Operatore = "
                                                  "%2 AND AnnGest = %3 AND NumPratica = %4 AND ")
                                           .arg(sqlTesto(g_GrupOpe))
                                           .arg(g_Operatore)
                                           .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica)) +
                                       condizione);
    return rs->eof();
}

}  // namespace

// serves: MancanoCorsiRendicontati, PraticaSenzaCorsiRendicontati
bool NessunaAttivitaRendicontata() { return nessunaAttivita(QStringLiteral("Rendicontato = 'S'")); }

// serves: MancanoCorsiCertificati, PraticaSenzaCorsiCertificati
bool NessunaAttivitaCertificata() { return nessunaAttivita(QStringLiteral("Certificato = 'S'")); }
