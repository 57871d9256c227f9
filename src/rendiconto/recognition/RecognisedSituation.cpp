#include "rendiconto/recognition/RecognisedSituation.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

qint32 g_IdOperazioneCorrente = 0;

QString creaStrElencoAttOperazione() {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("Select IdAttivita from Corsi where idOperazione=") +
                                                   QString::number(g_IdOperazioneCorrente));
    QString elenco = QStringLiteral("( ");
    for (; !rs->eof(); rs->moveNext())
        elenco += QString::number(rs->field("IdAttivita").integerValue()) + QStringLiteral(", ");
    elenco.chop(2);
    return elenco + QStringLiteral(" )");
}

QString SorgenteSituazioneCorsiRicon() {
    QString elenco;
    if (g_Provenienza == QLatin1String("Pratica"))
        elenco = ElencoAttivitaPerTipo();
    else if (g_Provenienza == QLatin1String("Operazione"))
        elenco = creaStrElencoAttOperazione();
    // No activity, or no caller the window knows: the list would leave the
    // IN operand empty.
    if (ElencoSqlVuoto(elenco))
        throw kl::AppError(kl::dberr::QuerySyntax,
                           QStringLiteral("Errore di sintassi nell'espressione della query 'IdAttivita in") + elenco +
                               QStringLiteral("'."),
                           QStringLiteral("SorgenteSituazioneCorsiRicon"));
    return QStringLiteral("SELECT * FROM QuerySituazioneCorsiRicon WHERE NumPratica=") + sqlTesto(g_NumPratica) +
           QStringLiteral(" AND IdAttivita in") + elenco + QStringLiteral(" ORDER BY idOperazione, IdAttivita");
}

void RiconosciutoAutomaticoOperazione(qint32 IdOperazione) {
    if (IdOperazione == 0) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Non è stata selezionata una specifica Operazione."),
                                   QStringLiteral("Si ricorda che il numero di operazione, se previsto, viene "
                                                  "acquisito in fase di scarico delle check list.")}),
                   kl::vbInformation, QStringLiteral("Operazione non selezionata."));
        return;
    }
    kl::MsgBox(QStringLiteral("Per l'operazione selezionata non è ....... Controllo1 "));
}
