#include "selection/DeclarationPresence.h"

#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace declaration_presence {

// The condition on Spese_Sostenute's period columns for the working context.
QString periodoCorrente() {
    return QStringLiteral(" AND AnnoSolare = %1 AND Quadrimestre = %2")
        .arg(kl::CLng(kl::Variant(g_AnnoSolare)))
        .arg(g_QuadrimestreNum);
}

// The merged courses of a principal, in the order read, filtered by `filtro`.
QList<qint32> accorpati(qint32 IdAttivita, const QString& filtro) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE IdCorsoPrincipale = %1 AND ProgrAccorp > 0")
                           .arg(IdAttivita) +
                       filtro);
    QList<qint32> ids;
    for (; !rs->eof(); rs->moveNext()) ids << kl::CLng(rs->field(QStringLiteral("IdAttivita")));
    rs->close();
    return ids;
}

}  // namespace declaration_presence

bool EsisteDichiarazionePeriodo(qint32 IdAttivita) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Spese_Sostenute WHERE IdAttivita = %1").arg(IdAttivita) +
                      declaration_presence::periodoCorrente()) > 0;
}

bool Accorpati_Gestiti(qint32 IdAttivita) {
    for (const qint32 id :
         declaration_presence::accorpati(IdAttivita, QStringLiteral(" AND ") + condizionePraticaCorrente()))
        if (!EsisteDichiarazionePeriodo(id)) return false;
    return true;
}

bool EsisteAccorpatoDichiarato(qint32 IdAttivita) {
    for (const qint32 id : declaration_presence::accorpati(IdAttivita, QString()))
        if (EsisteDichiarazionePeriodo(id)) return true;
    return false;
}
