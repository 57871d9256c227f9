#include "startup/ClientCompanyDossierChecks.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/RecordQueries.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

bool R1Trasmis(const QString& NumPratica) {
    if (NumPratica.isEmpty()) return false;
    return EsistonoRecord(
        QStringLiteral("SELECT IdAttivita FROM Corsi WHERE RendicontoTrasmesso = True AND NumPratica = ") +
        sqlTesto(NumPratica));
}

bool EsistonoAziendeCommittentiPratica() {
    return EsistonoRecord(QStringLiteral("SELECT AziendeCorsi.IdAttivita FROM AziendeCorsi INNER JOIN Corsi ON "
                                         "AziendeCorsi.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
                          sqlTesto(g_NumPratica));
}

bool VerificaAziendeDichiarazioneChiusura() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    {
        kl::Transaction transazione(db);
        for (const char* tabella : {"Val_Att_e_Ore", "Spese_Sostenute", "Spese_Sostenute_SEDEGIUST"})
            db.execute(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella) +
                           QStringLiteral(" WHERE IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE TipoAttivita = 'M' "
                                          "AND CodDiret = 39 AND AnnGest = '2004')"),
                       kl::FailOnError);
        transazione.commit();
    }
    QString sql = QStringLiteral(
                      "SELECT Corsi.IdAttivita, Corsi.CodDiret, Corsi.AnnGest, Corsi.NumPratica FROM Spese_Sostenute "
                      "INNER JOIN Corsi ON Spese_Sostenute.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
                  sqlTesto(g_NumPratica) +
                  QStringLiteral(
                      " AND Corsi.CausaleSoppressione = 0 AND Spese_Sostenute.Quadrimestre = 99 AND NOT "
                      "EXISTS (SELECT * FROM AziendeCorsiDichiarazioni AS D WHERE D.IdAttivita = "
                      "Spese_Sostenute.IdAttivita AND D.Quadrimestre = Spese_Sostenute.Quadrimestre AND "
                      "D.AnnoSolare = Spese_Sostenute.AnnoSolare)");
    if (g_StrutturaProgetto == QLatin1String("S")) sql += QStringLiteral(" AND Corsi.ProgrAccorp <> 0");
    return !EsistonoRecord(sql);
}

void VerificaDatiCommittentiPratica() {
    if (!EsistonoAziendeCommittentiPratica())
        kl::MsgBox(QStringLiteral("La pratica ") + g_NumPratica +
                   QStringLiteral(" è stata scaricata con una versione precedente e mancano i dati delle aziende "
                                  "committenti.") +
                   kACapo + QStringLiteral("Occorre effettuare l'aggiornamento della pratica dal menu' principale."));
    if (!VerificaAziendeDichiarazioneChiusura())
        kl::MsgBox(righeMessaggio(
            {QStringLiteral("La dichiarazione di chiusura della pratica ") + g_NumPratica +
                 QStringLiteral(" è stata gestita con una versione non aggiornata."),
             QStringLiteral("Mancano i dati delle aziende committenti, pertanto occorre:"),
             QStringLiteral(" 1) cancellare tale dichiarazione"),
             QStringLiteral(" 2) effettuare l'aggiornamento della pratica dal menu' principale."),
             QStringLiteral(" 3) ricompilare la dichiarazione di chiusura (stamparla e ritrasmetterla)")}));
}
