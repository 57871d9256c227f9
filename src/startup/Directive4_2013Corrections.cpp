#include "startup/Directive4_2013Corrections.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/RecordQueries.h"
#include "core/SqlLiterals.h"
#include "core/TextProcedures.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace {

kl::Variant valoreSpeseApprovate(const QString& funzione, qint32 IdAttivita) {
    return primoValore(QStringLiteral("SELECT %1 AS Valore FROM Corsi_Spese_Approvate WHERE IdAttivita = %2")
                           .arg(funzione)
                           .arg(IdAttivita),
                       QStringLiteral("Valore"));
}

const QString kConsuntivi17 = QStringLiteral(
    "FROM Corsi INNER JOIN Consuntivi ON Corsi.IdAttivita = Consuntivi.IdAttivita WHERE Corsi.CodDiret = 4 AND "
    "Corsi.AnnGest = '2013' AND Consuntivi.Cod_Gruppo_M = 17 AND Corsi.CodPercorso <> 3");

}  // namespace

double TotaleApprovatoEuroAttivita(qint32 IdAttivita) {
    return kl::CDbl(valoreSpeseApprovate(QStringLiteral("Sum(TotEuro)"), IdAttivita));
}

double MaxAllieviApprovatiAttivita(qint32 IdAttivita) {
    return kl::CDbl(valoreSpeseApprovate(QStringLiteral("Max(Allievi_Valore)"), IdAttivita));
}

void CreaCommittenteFittizio4_2013() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT IdAttivita, NumPratica, AnnGest FROM Corsi WHERE "
                                                              "CodDiret = 4 AND AnnGest = '2013' AND CodAzione = '07' "
                                                              "AND IdAttivita NOT IN (SELECT IdAttivita FROM "
                                                              "AziendeCorsi)"));
    while (!rs->eof()) {
        const qint32 id = kl::CLng(rs->field("IdAttivita"));
        const QString approvato = VirgolaInPunto(kl::CStr(kl::Variant::fromDouble(TotaleApprovatoEuroAttivita(id))));
        const qint16 allievi = kl::CInt(kl::Variant::fromDouble(MaxAllieviApprovatiAttivita(id)));
        kl::Transaction transazione(db);
        for (const int stato : {18, 40, 60}) {
            // The columns in the table's own order: the dummy row was always
            // written by position.
            db.execute(QStringLiteral(
                           "INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                           "AzGruppoOperatore, AzCodOperatore, AzDenominazione, AzCompSubCodice, "
                           "AzCompDenominazione, AzCodFiscale, Dimensioni, ContribPubblico, ContribPrivato, "
                           "CostoTotale, CodSettoreComparto, NumDipendenti, NumAllievi, Destinatario, "
                           "CodQuartiere, PercMinPrivato, StatoAvanzamento, MenoDi15Dip, CofRedditoAllievi, "
                           "AltroCof, NotePercMin, CoeffQuotaPri) VALUES (") +
                           QStringLiteral("%1, %2, %3, 'PROD', 20001, 'A', 1, 'Operatore Fittizio', 1, "
                                          "'Committente Fittizia', '93514228409', 'G', %4, 0, %4, '27', 100, %5, 'N', "
                                          "Null, 0, %6, Null, Null, Null, Null, 1)")
                               .arg(id)
                               .arg(sqlTesto(kl::CStr(rs->field("NumPratica"))))
                               .arg(static_cast<int>(kl::Val(kl::CStr(rs->field("AnnGest")))))
                               .arg(approvato)
                               .arg(allievi)
                               .arg(stato),
                       kl::FailOnError);
        }
        transazione.commit();
        rs->moveNext();
    }
    rs->close();
}

void VerificaTabellaDirettiva4_2013() {
    if (ContaRecordSQL(
            QStringLiteral("SELECT Count(*) AS NumRec FROM Corsi WHERE CodDiret = 4 AND AnnGest = '2013'")) == 0)
        return;
    if (ContaRecordSQL(QStringLiteral("SELECT Count(*) AS NumRec FROM CDC_MS WHERE CodDiret = 4 AND AnnGest = '2013' "
                                      "AND Cod_Gruppo_M = 16")) != 0)
        return;
    kl::MsgBox(righeMessaggio(
                   {QStringLiteral("E' stata rilevata la seguente Anomalia:"),
                    QStringLiteral("La tabella CDC_MS, contenente le informazioni di raggruppamento delle "
                                   "spese nei Centri Di Costo "),
                    QStringLiteral("contiene valori inocerenti per al Direttiva 4-2013 e deve essere "
                                   "aggiornata."),
                    QString(),
                    QStringLiteral("Utilizzare la funzione 'Aggiorna Base Dati' presente nel menù principale"),
                    QString(),
                    QStringLiteral("Se la tabella non verrà aggiornata non sarà possibile garantire il "
                                   "corretto funzioamento dell'applicativo.")}),
               kl::vbInformation, QStringLiteral("Anomalia sulla Direttiva 4 - 2013 Formazione Formatori."));
}

void VerificaCorreggiConsuntivi4_2013() {
    if (ContaRecordSQL(QStringLiteral("SELECT Count(*) AS NumRec ") + kConsuntivi17) == 0) return;
    QString elenco;
    {
        const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Corsi.NumPratica ") + kConsuntivi17 +
                                                       QStringLiteral(" GROUP BY Corsi.NumPratica"));
        while (!rs->eof()) {
            elenco += kACapo + kl::CStr(rs->field(0));
            rs->moveNext();
        }
        rs->close();
    }
    const kl::Answer risposta =
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("A causa di un errore di impostazione dei parametri che regolano il "
                                       "raggruppamento delle spese per la direttiva 4-2013 'Formazione Formatori'"),
                        QStringLiteral("è stato possibile inserire Consuntivi su gruppi di Spesa non corretti."),
                        QStringLiteral("Autorizzando la 'correzione automatica' il sistema proverà a correggere i "
                                       "dati per le seguenti pratiche:")}) +
                       kACapo + elenco + kACapo + QStringLiteral("Procedere con la correzione automatica?"),
                   kl::vbYesNo, QStringLiteral("Anomalia su direttiva 4-2013"));
    if (risposta != kl::Answer::Yes) return;
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Consuntivi SET Cod_Gruppo_M = 16 WHERE Cod_Gruppo_M = 17 AND IdAttivita IN "
                                "(SELECT IdAttivita FROM Corsi WHERE CodDiret = 4 AND AnnGest = '2013' AND CodPercorso "
                                "<> 3)"),
                 kl::FailOnError);
}
