#include "startup/OrphansAndEnrolments.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "maintenance/DossierTraineeRemoval.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

void EliminaAziendeOrfane() {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::Transaction transazione(db);
        db.execute(QStringLiteral("DELETE * FROM AziendeCorsi WHERE IdAttivita NOT IN (SELECT IdAttivita FROM Corsi)"),
                   kl::FailOnError);
        db.execute(QStringLiteral("DELETE * FROM AziendeCorsiDichiarazioni WHERE IdAttivita NOT IN (SELECT IdAttivita "
                                  "FROM Corsi)"),
                   kl::FailOnError);
        transazione.commit();
    } catch (const kl::AppError&) {
        // By design: the clean-up is tried again at the next start.
    }
}

void AllineaNazionalitaAllievi() {
    try {
        databaseAperto(g_dbKL5500)
            .execute(QStringLiteral(
                         "UPDATE AllieviAnagrafica INNER JOIN Cittadinanza ON AllieviAnagrafica.Cittadinanza "
                         "= Cittadinanza.CodiceCitt SET AllieviAnagrafica.Nazionalita = "
                         "Cittadinanza.Nazionalita"),
                     kl::FailOnError);
    } catch (const kl::AppError&) {
        // By design: the alignment is tried again at the next start.
    }
}

void VerificaIscrizioniProgettiApprendistato() {
    if (contaRighe(QStringLiteral(
            "SELECT AllieviIscrizioni.IdAttivita FROM AllieviIscrizioni INNER JOIN Corsi ON "
            "AllieviIscrizioni.IdAttivita "
            "= Corsi.IdAttivita WHERE Corsi.CodDiret = 13 AND Corsi.RendicontoTrasmesso = False AND Corsi.IdAttivita "
            "IN (SELECT IdCorsoPrincipale FROM Corsi AS Moduli WHERE Moduli.IdAttivita <> "
            "Moduli.IdCorsoPrincipale)")) == 0)
        return;
    const kl::Answer risposta =
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral(
                            "E' stata rilevata la presenza di iscrizioni su Progetti reintranti nella direttiva "
                            "apprendistato."),
                        QStringLiteral(
                            "Si tratta di una anomalia in quanto le iscrizioni (si veda l'applicativo per la "
                            "comunicazione dell'inizio Corso)"),
                        QStringLiteral("devono essere effettuate solo a livello di modulo."),
                        QStringLiteral("Confermando l'operazione le iscrizioni sui progetti verranno rimosse."),
                        QStringLiteral(
                            "Rispondendo 'NO' le iscrizioni 'anomale' potranno essere rimosse manualmente. "),
                        QStringLiteral(
                            "Fino a quando non verranno cancellate non sarà garantita la coerenza dei dati delle ore "
                            "di presenza."),
                        QStringLiteral("Cancellare?")}),
                   kl::vbYesNo + kl::vbInformation, QStringLiteral("Controllo Iscrizioni Apprendistato"));
    if (risposta == kl::Answer::Yes) EliminaAllieviPratica();
}
