#include "core/MergedCourses.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

bool EsistonoAccorpati(qint32 IdAttivita) {
    const QString id = QString::number(IdAttivita);
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE IdAttivita <> ") + id +
                      QStringLiteral(" AND IdCorsoPrincipale = ") + id) > 0;
}

bool VerificaProgrAccorp(qint32 IdAttivita) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT ProgrAccorp FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(IdAttivita));
    bool principale = true;
    if (!rs->eof()) {
        const kl::Variant progrAccorp = rs->field(QStringLiteral("ProgrAccorp"));
        principale = !progrAccorp.isNull() && kl::CDbl(progrAccorp) == 0;
    }
    rs->close();
    return principale;
}

bool CorsoPrincipaleConAccorpati(qint32 IdAttivita) {
    if (g_CodDiret != 13) return false;
    const bool conAccorpati = EsistonoAccorpati(IdAttivita);
    const bool principale = VerificaProgrAccorp(IdAttivita);
    return conAccorpati && principale;
}
