#include "startup/CheckListCleanup.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace {

const QString kOperazioniModuli = QStringLiteral(
    "IdOperazione IN (SELECT IdOperazione FROM Corsi WHERE CodDiret = 13 AND IdAttivita <> IdCorsoPrincipale)");
const QString kModuliApprendistato = QStringLiteral(
    "IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE CodDiret = 13 AND IdAttivita <> "
    "IdCorsoPrincipale)");

}  // namespace

void VerificaCheckListModuliApprendistato() {
    // A 32-bit count: the number is shown, and more than 32,767 lists must
    // not stop the start.
    const qint32 n = kl::CLng(
        primoValore(QStringLiteral("SELECT Count(*) AS NumRec FROM OperazioneNumCheckList WHERE ") + kOperazioniModuli,
                    QStringLiteral("NumRec")));
    if (n > 0)
        kl::MsgBox(righeMessaggio({QStringLiteral("Sono state individuate ") + QString::number(n) +
                                       QStringLiteral(" Check List relative a  moduli della direttiva "
                                                      "apprendistato."),
                                   QStringLiteral("Tali schede sono presenti a causa di una anomalia della versione "
                                                  "precedente"),
                                   QStringLiteral("e verranno rimosse in quanto le check list devono essere compilate "
                                                  "solo per i Progetti.")}),
                   kl::vbInformation, QStringLiteral("Presenza di Check list da rimuovere."));
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM OperazioneNumCheckList WHERE ") + kOperazioniModuli, kl::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM OperazioneCheckList WHERE ") + kOperazioniModuli, kl::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM CorsiNumCheckList WHERE ") + kModuliApprendistato, kl::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM CorsiCheckList WHERE ") + kModuliApprendistato, kl::FailOnError);
    transazione.commit();
}

void VerificaOperazioniCondivise() {
    QStringList operazioni;
    {
        const auto rs = snapshotLocale(QStringLiteral(
            "SELECT Corsi.IdOperazione, Direttiva.TipoCreaOperazione FROM Corsi LEFT JOIN Direttiva ON "
            "(Corsi.CodDiret = Direttiva.CodDiret) AND (Corsi.AnnGest = Direttiva.AnnGest) WHERE Corsi.IdOperazione "
            "IS NOT NULL GROUP BY Corsi.IdOperazione, Direttiva.TipoCreaOperazione HAVING Count(*) > 1 AND "
            "Direttiva.TipoCreaOperazione = 'M'"));
        for (; !rs->eof(); rs->moveNext()) operazioni << QString::number(kl::CLng(rs->field(0)));
    }
    if (operazioni.isEmpty()) return;
    const QString elenco = operazioni.join(QStringLiteral(", "));

    QString attivita;
    {
        const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita, IDoperazione, NumPratica FROM Corsi WHERE "
                                                      "IdOperazione IN (") +
                                       elenco + QStringLiteral(")"));
        for (; !rs->eof(); rs->moveNext())
            attivita += CampoInStringa(rs->field(2), QStringLiteral("str")) + QStringLiteral(" - ") +
                        CampoInStringa(rs->field(0), QStringLiteral("str")) + QStringLiteral(" - ") +
                        CampoInStringa(rs->field(1), QStringLiteral("str")) + kACapo;
    }
    kl::MsgBox(righeMessaggio({QStringLiteral("Sono state individuate Operazioni (e check list) collegate a più di "
                                              "una attività "),
                               QStringLiteral("nell'ambito di Direttive che non prevedono questa situazione. "),
                               QStringLiteral("Ad ogni attività deve corrispondere una specifica Operazione."),
                               QString(),
                               QStringLiteral("Tali Operazioni devono essere rimosse e sarà necessario procedere "
                                              "nuovamente allo scarico delle check list ed alla loro compilazione."),
                               QStringLiteral("Le Pratiche (e le attività) interessate sono le seguenti:")}) +
                   kACapo + attivita,
               kl::vbInformation, QStringLiteral("Presenza di attività collegate ad una stessa operazione."));

    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    const QString condizione = QStringLiteral(" WHERE IdOperazione IN (") + elenco + QStringLiteral(")");
    db.execute(QStringLiteral("DELETE * FROM OperazioneNumCheckList") + condizione, kl::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM OperazioneCheckList") + condizione, kl::FailOnError);
    db.execute(QStringLiteral("UPDATE Corsi SET IdOperazione = Null") + condizione, kl::FailOnError);
    transazione.commit();
}
