#include "declaration/MaturatoAvailability.h"

#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "selection/DeclarationPresence.h"

namespace {

const QString kNonDisponibile =
    QStringLiteral("Attivita' formativa non disponibile per il calcolo del 'maturato pubblico'.");

// Step 2: the activity's kind; an empty text when it passes.
QString motivoTipoAttivita() {
    if (g_TipoAttivita == QLatin1String("I")) return {};
    if (g_CorsoSelezParte2 == 0) {
        if (Accorpati_Gestiti(g_IdAttivita)) return {};
        return kNonDisponibile +
               QStringLiteral("\r\nSi tratta di un corso principale con accorpati non completamente gestiti.");
    }
    if (g_StrutturaProgetto == QLatin1String("S")) return {};
    if (g_StrutturaProgetto == QLatin1String("N")) {
        if (DirettivaL2OperazioniP()) return {};
        return kNonDisponibile + QStringLiteral("\r\nSi tratta di un corso accorpato.");
    }
    strutturaDirettivaNonGestita();
}

bool committentiSenzaAllievi() {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM AziendeCorsiDichiarazioni WHERE IdAttivita = %1 AND "
                                     "Quadrimestre = %2 AND AnnoSolare = ")
                          .arg(g_IdAttivita)
                          .arg(g_QuadrimestreNum) +
                      sqlTesto(g_AnnoSolare) + QStringLiteral(" AND NumAllievi IS NULL")) > 0;
}

}  // namespace

QString MotivoMaturatoNonDisponibile() {
    QString motivo = EsisteDichiarazionePeriodo(g_IdAttivita)
                         ? motivoTipoAttivita()
                         : kNonDisponibile + QStringLiteral(
                                                 " E' necessario effettuare la dichiarazione costi.\r\n"
                                                 "Se l'attività e' un corso principale con accorpati, "
                                                 "occorre effettuare la dichiarazione anche per questi "
                                                 "ultimi.");
    if (committentiSenzaAllievi())
        motivo = kNonDisponibile +
                 QStringLiteral(" \r\nE' necessario specificare il numero di allievi su ogni committente.");
    return motivo;
}

ContributiCommittenti SommeContributiCommittenti() {
    const QString sql =
        QStringLiteral(
            "SELECT Sum(ContribPubblico) AS Pubblico, Sum(ContribPrivato) AS Privato FROM "
            "AziendeCorsiDichiarazioni_Provvi WHERE AnnoSolare = ") +
        sqlTesto(g_AnnoSolare) +
        QStringLiteral(" AND Quadrimestre = %1 AND IdAttivita = %2").arg(g_QuadrimestreNum).arg(g_IdAttivita);
    return {CampoInStringa(primoValore(sql, QStringLiteral("Pubblico")), QStringLiteral("num")),
            CampoInStringa(primoValore(sql, QStringLiteral("Privato")), QStringLiteral("num"))};
}
