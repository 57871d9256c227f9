#include "r1print/kit/R1ApprovedBudgets.h"

#include "r1print/kit/R1PageState.h"

#include "calc/PartialBudgets.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace {

std::vector<qint32> attivitaElencate(const QString& selezione) {
    std::vector<qint32> elenco;
    auto rs = snapshotAperto(g_dbKL5500, selezione);
    for (; !rs->eof(); rs->moveNext()) elenco.push_back(kl::CLng(rs->field(0)));
    return elenco;
}

void ricostruisci(R1PageState& stato, qint32 id) {
    if (!stato.PreventiviRicostruiti.insert(id).second) return;
    RicostruisciPreventiviMacrovoci(id);
}

}  // namespace

void RicostruisciPreventiviAttivita(R1PageState& stato, const std::vector<qint32>& attivita) {
    const qint32 attivitaCorrente = g_IdAttivita;
    for (const qint32 id : attivita) ricostruisci(stato, id);
    g_IdAttivita = attivitaCorrente;
}

void RicostruisciPreventiviAttivita(R1PageState& stato, const QString& selezioneIdAttivita) {
    RicostruisciPreventiviAttivita(stato, attivitaElencate(selezioneIdAttivita));
}

void RicostruisciPreventiviCorso(R1PageState& stato, qint32 idAttivita, bool conProgetto) {
    if (conProgetto)
        RicostruisciPreventiviAttivita(stato, QStringLiteral("SELECT IdAttivita FROM Corsi WHERE IdCorsoPrincipale = "
                                                             "%1 AND IdAttivita <> %1 AND (TipoAttivita = 'C' OR "
                                                             "TipoAttivita = 'P') ORDER BY IdAttivita")
                                                  .arg(idAttivita));
    ricostruisci(stato, idAttivita);
    g_IdAttivita = idAttivita;
}

void RicostruisciPreventiviPratica(R1PageState& stato) {
    RicostruisciPreventiviAttivita(stato, QStringLiteral("SELECT IdAttivita FROM Corsi WHERE GrupOpe = %1 AND "
                                                         "Operatore = %2 AND AnnGest = %3 AND NumPratica = %4 AND "
                                                         "Rendicontato = 'S' ORDER BY IdAttivita")
                                              .arg(sqlTesto(g_GrupOpe))
                                              .arg(g_Operatore)
                                              .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica)));
}
