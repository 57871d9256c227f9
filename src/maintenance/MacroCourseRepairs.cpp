#include "maintenance/MacroCourseRepairs.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace {

QString elencoPratiche39(const QString& sql) {
    const auto rs = snapshotAperto(g_dbKL5500, sql);
    QStringList pratiche;
    while (!rs->eof()) {
        const QString numero = kl::CStr(rs->field("NumPratica"));
        if (!pratiche.contains(numero)) pratiche << numero;
        rs->moveNext();
    }
    rs->close();
    return pratiche.join(QStringLiteral(", "));
}

QString senzaRigheMacrocorso(const QString& tabella) {
    return QStringLiteral(
               "SELECT CodDiret, AnnGest, NumPratica FROM Corsi WHERE CodDiret = 39 AND AnnGest = '2004' "
               "AND RendicontoTrasmesso = False AND TipoAttivita = 'C' AND IdAttivita IN (SELECT IdAttivita "
               "FROM %1) AND IdMacrocorso NOT IN (SELECT IdAttivita FROM %1) ORDER BY CodDiret, AnnGest, "
               "NumPratica")
        .arg(tabella);
}

}  // namespace

void CorreggiRendicontatoMacrocorsi() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral(
                     "UPDATE Corsi SET Rendicontato = '' WHERE TipoAttivita = 'M' AND Rendicontato = 'N' AND "
                     "RendicontoTrasmesso = False AND IdAttivita IN (SELECT IdMacrocorso FROM Corsi AS C "
                     "WHERE C.Rendicontato = 'S')"),
                 kl::FailOnError);
}

bool VerificaMacrocorsiDirettiva39() {
    struct Lista {
        QString pratiche;
        QString riga;
        QString titolo;
    };
    const Lista liste[] = {
        {elencoPratiche39(QStringLiteral("SELECT NumPratica FROM Corsi WHERE CodDiret = 39 AND AnnGest = '2004' AND "
                                         "RendicontoTrasmesso = False AND TipoAttivita = 'M' AND CausaleSoppressione "
                                         "= 13 ORDER BY NumPratica")),
         QStringLiteral("Le pratiche sotto elencate contengono Macrocorsi che sono stati dichiarati erroneamente "
                        "'non-rendicontati'."),
         QStringLiteral("KL5500 - Direttiva 39-2004 Controlli sulla corretta compilazione (Parte1).")},
        {elencoPratiche39(senzaRigheMacrocorso(QStringLiteral("Consuntivi"))),
         QStringLiteral("Le seguenti pratiche contengono almeno un Macrocorso per i quale non sono stati creati in "
                        "automatico i dati di Consuntivo."),
         QStringLiteral("KL5500 - Direttiva 39-2004 Controlli sulla corretta compilazione (Parte2).")},
        {elencoPratiche39(senzaRigheMacrocorso(QStringLiteral("Riconosciuti"))),
         QStringLiteral("Le seguenti pratiche contengono almeno un Macrocorso per i quale non sono stati creati in "
                        "automatico i dati di Rendiconto."),
         QStringLiteral("KL5500 - Direttiva 39-2004 Controlli sulla corretta compilazione (Parte3).")},
    };
    for (const Lista& lista : liste) {
        if (lista.pratiche.isEmpty()) continue;
        kl::MsgBox(righeMessaggio({QStringLiteral("ATTENZIONE: sono state individuate alcune anomalie relative alla "
                                                  "compilazione del rendiconto delle pratiche sulla direttiva 39-2004"),
                                   lista.riga, lista.pratiche,
                                   QStringLiteral("E' necessario contattare l'assistenza tecnica citando questo "
                                                  "messaggio e fornire copia della base dati oppure effettuare la "
                                                  "correzione automatica proposta successivamente.")}),
                   kl::vbInformation, lista.titolo);
        return true;
    }
    return false;
}

void CorreggiFalsiAccorpati() {
    const QString falsi = QStringLiteral(
        "SELECT IdAttivita FROM Corsi WHERE ProgrAccorp > 0 AND IdCorsoPrincipale NOT IN "
        "(SELECT P.IdAttivita FROM Corsi AS P)");
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::Transaction transazione(db);
        db.execute(QStringLiteral(
                       "UPDATE Corsi_Spese_Approvate SET IdCorsoPrincipale = IdAttivita WHERE IdAttivita IN (") +
                       falsi + QStringLiteral(")"),
                   kl::FailOnError);
        db.execute(QStringLiteral(
                       "UPDATE Corsi SET ProgrAttivita = ProgrAttivita & '-' & ProgrAccorp, ProgrAccorp = "
                       "0, IdCorsoPrincipale = IdAttivita WHERE ProgrAccorp > 0 AND IdCorsoPrincipale NOT IN "
                       "(SELECT IdAttivita FROM Corsi AS P)"),
                   kl::FailOnError);
        transazione.commit();
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription(), kl::vbCritical, QStringLiteral("KL5500 - CorreggiFalsiAccorpati"));
    }
}
