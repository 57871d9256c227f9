#include "menu/DeclaredTotalChecks.h"

#include "calc/PeriodMaturato.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <functional>

namespace declared_total_checks {

bool chiusura() { return g_Quadrimestre == QLatin1String("C"); }

// The condition on Corsi that keeps the activities counting for the
// structure; `conL2` lets the L2 directives with project operations count
// their courses.
QString condizioneStruttura(bool conL2) {
    if (conL2 && DirettivaL2OperazioniP()) return QStringLiteral("TipoAttivita = 'C'");
    if (g_StrutturaProgetto == QLatin1String("S")) return QStringLiteral("(TipoAttivita = 'I' OR ProgrAccorp > 0)");
    if (g_StrutturaProgetto == QLatin1String("N")) return QStringLiteral("(TipoAttivita = 'I' OR ProgrAccorp = 0)");
    strutturaDirettivaNonGestita();
}

double maturato(qint32 idAttivita, const QString& tipo) {
    const int anno = g_AnnoSolare.trimmed().toInt();
    return chiusura() ? CalcolaMaturatoPeriodo(idAttivita, anno, 99, tipo)
                      : CalcolaMaturatoPeriodo2(idAttivita, anno, g_QuadrimestreNum, tipo);
}

// True as soon as `supera` holds for an activity (its id and type).
bool qualcheAttivita(bool conL2, const std::function<bool(qint32, const QString&)>& supera) {
    const QString condizione = condizioneStruttura(conL2);
    const auto corsi = snapshotLocale(
        QStringLiteral("SELECT IdAttivita, TipoAttivita FROM Corsi WHERE GrupOpe = %1 AND Operatore = %2 AND "
                       "AnnGest = %3 AND NumPratica = %4 AND ")
            .arg(sqlTesto(g_GrupOpe))
            .arg(g_Operatore)
            .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica.trimmed())) +
        condizione);
    for (; !corsi->eof(); corsi->moveNext()) {
        const qint32 id = kl::CLng(corsi->field(QStringLiteral("IdAttivita")));
        if (supera(id, CampoInStringa(corsi->field(QStringLiteral("TipoAttivita")), QStringLiteral("str"))))
            return true;
    }
    return false;
}

double dichiarato(qint32 idAttivita) {
    const kl::Variant somma = primoValoreONull(
        QStringLiteral("SELECT Sum(Euro) FROM Spese_Sostenute WHERE IdAttivita = %1 AND AnnoSolare = %2 AND "
                       "Quadrimestre = %3")
            .arg(idAttivita)
            .arg(g_AnnoSolare.trimmed().toInt())
            .arg(chiusura() ? QStringLiteral("99") : g_Quadrimestre));
    return somma.isNull() ? 0.0 : kl::CDbl(somma);
}

}  // namespace declared_total_checks

bool EsisteDichiaratoSuperioreMaturato() {
    using namespace declared_total_checks;
    return qualcheAttivita(true, [](qint32 id, const QString& tipo) {
        return dichiarato(id) > kl::roundHalfEven(maturato(id, tipo), 2);
    });
}

bool EsisteAttivitaSenzaMaturato() {
    using namespace declared_total_checks;
    return qualcheAttivita(false, [](qint32 id, const QString& tipo) { return !(maturato(id, tipo) > 0); });
}

void Ore_CDS_Supera() {
    kl::MsgBox(QStringLiteral("Ore_CDS_Supera: non piu' utilizzato."));
    kl::EndProgram();
}
