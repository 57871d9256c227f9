#pragma once

// The rows the print driver opens for sections 2 to 5-C, with its filters:
// the tests call each page routine directly on them.

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <memory>

namespace r1rows {

inline std::unique_ptr<kl::Recordset> apri(const QString& sql) {
    return g_dbKL5500->openRecordset(sql, kl::RecordsetType::Snapshot);
}

// The section filter on Corsi (dossier key and determination).
inline QString filtroSezione() {
    return QStringLiteral(
               "Corsi.GrupOpe = %1 AND Corsi.Operatore = %2 AND Corsi.AnnGest = %3 AND Corsi.CodDiret = "
               "%4 AND Corsi.NumPratica = %5 AND Corsi.NumDetermina = %6")
        .arg(sqlTesto(g_GrupOpe))
        .arg(g_Operatore)
        .arg(sqlTesto(g_AnnGest))
        .arg(g_CodDiret)
        .arg(sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina));
}

// Section 2: the dossier's QryOperRend row.
inline std::unique_ptr<kl::Recordset> sez2() {
    return apri(QStringLiteral("SELECT * FROM QryOperRend WHERE GrupOpe = %1 AND Operatore = %2 AND AnnGest = %3 AND "
                               "CodDiret = %4 AND NumPratica = %5")
                    .arg(sqlTesto(g_GrupOpe))
                    .arg(g_Operatore)
                    .arg(sqlTesto(g_AnnGest))
                    .arg(g_CodDiret)
                    .arg(sqlTesto(g_NumPratica)));
}

// Section 5-A: the trainees of the reported activities.
inline std::unique_ptr<kl::Recordset> sez5A() {
    return apri(QStringLiteral("SELECT * FROM QryAllCorsi WHERE ") + filtroSezione() +
                QStringLiteral(" AND Corsi.Rendicontato = 'S' ORDER BY Corsi.IDAttivita, AllieviAnagrafica.Cognome, "
                               "AllieviAnagrafica.nome, AllieviAnagrafica.CodFiscale"));
}

// Section 5-B: the teachers of the reported activities.
inline std::unique_ptr<kl::Recordset> sez5B() {
    return apri(QStringLiteral("SELECT * FROM QryDocCorsi WHERE ") + filtroSezione() +
                QStringLiteral(" AND Corsi.Rendicontato = 'S' ORDER BY Corsi.IDAttivita, TipoDocente, "
                               "DocentiAnagrafica.Cognome, DocentiAnagrafica.nome, DocentiAnagrafica.CodFiscale"));
}

// Section 5-C: the activities not reported; projects left out under
// structure "S".
inline std::unique_ptr<kl::Recordset> sez5C() {
    const QString progetti =
        g_StrutturaProgetto == QLatin1String("S") ? QStringLiteral(" AND Corsi.TipoAttivita <> 'P'") : QString();
    return apri(QStringLiteral("SELECT * FROM Corsi WHERE ") + filtroSezione() +
                QStringLiteral(" AND Corsi.Rendicontato = 'N'") + progetti +
                QStringLiteral(" ORDER BY Corsi.IdAttivita"));
}

}  // namespace r1rows
