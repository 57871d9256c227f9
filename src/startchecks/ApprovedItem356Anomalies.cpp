#include "startchecks/ApprovedItem356Anomalies.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/SqlLiterals.h"
#include "platform/base/Clock.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace {

const QString kFileAnomalie356 = QStringLiteral("ElencoAnomalieSpesa35_6.txt");

void aggiungiRigaAnomalia(kl::Database& db, const QString& numPratica, const QString& codDiret, const QString& annGest,
                          const QString& r1tx, const QString& avvisa) {
    db.execute(QStringLiteral("INSERT INTO AAAnomaliaSpesa_35_6 (NumPratica, CodDiret, AnnGest, R1TX, Avvisa) "
                              "VALUES (") +
                   sqlTesto(numPratica) + QStringLiteral(", ") + codDiret + QStringLiteral(", ") + sqlTesto(annGest) +
                   QStringLiteral(", ") + sqlTesto(r1tx) + QStringLiteral(", ") + sqlTesto(avvisa) +
                   QStringLiteral(")"),
               kl::FailOnError);
}

void scriviElencoAnomalie356(const QString& file, const QStringList& righe) {
    QStringList testo{kl::clock().today().toString(QStringLiteral("dd/MM/yyyy")),
                      QStringLiteral("Pratiche con spesa approvata 35.6  anomala: "), QString(), QString()};
    testo << righe << QString()
          << QStringLiteral(
                 "E' necessario aggiornare la pratica (dal menù principale) per aggiornare i parametri che "
                 "sono stati erroneamente azzerati.")
          << QStringLiteral(
                 "E' stato creato un meccanismo che consente di aggiornare tali parametri anche se le "
                 "pratiche risultano 'bloccate' a seguito dell'avvenuta trasmissione del consuntivo.")
          << QStringLiteral(
                 "Se nonostante l'aggiornamento della pratica i dati non dovessero risultare corretti o "
                 "non fosse possibile procedere alla compilazione dei dati di rendiconto")
          << QStringLiteral(
                 "occorre contattare l'assistenza tecnica riportando questo messaggio ed indicando il "
                 "numero di pratica.");
    kl::textfile::writeLines(file, testo);
}

}  // namespace

void RegistraAnomalieSpesa_35_6() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    {
        const auto tabella = db.openRecordset(QStringLiteral("AAAnomaliaSpesa_35_6"), kl::RecordsetType::Snapshot);
        if (!tabella->eof()) return;
    }
    QStringList elenco;
    {
        kl::Transaction transazione(db);
        const auto rs = db.openRecordset(
            QStringLiteral("SELECT Corsi.CodDiret, Corsi.AnnGest, Corsi.NumPratica, Corsi_Spese_Approvate.Cod_Gruppo, "
                           "Corsi_Spese_Approvate.Cod_Spesa, Corsi.RendicontoTrasmesso FROM Corsi INNER JOIN "
                           "Corsi_Spese_Approvate ON Corsi.IdAttivita = Corsi_Spese_Approvate.IdAttivita WHERE "
                           "Corsi_Spese_Approvate.StatoAvanzamentoSpesa = 18 AND Corsi_Spese_Approvate.Cod_Gruppo = 35 "
                           "AND Corsi_Spese_Approvate.Cod_Spesa = 6 AND (Corsi_Spese_Approvate.Euro = 0 OR "
                           "Corsi_Spese_Approvate.Ore_Spesa = 0) GROUP BY Corsi.CodDiret, Corsi.AnnGest, "
                           "Corsi.NumPratica, Corsi_Spese_Approvate.Cod_Gruppo, Corsi_Spese_Approvate.Cod_Spesa, "
                           "Corsi.RendicontoTrasmesso ORDER BY Corsi.CodDiret, Corsi.AnnGest, Corsi.NumPratica"),
            kl::RecordsetType::Snapshot);
        aggiungiRigaAnomalia(db, QStringLiteral("Controllo eseguito"), QStringLiteral("0"), QStringLiteral("9999"),
                             QStringLiteral("N"), QStringLiteral("N"));
        for (; !rs->eof(); rs->moveNext()) {
            const bool trasmesso = kl::CBool(rs->field(5));
            aggiungiRigaAnomalia(db, kl::CStr(rs->field(2)), kl::CStr(rs->field(0)), kl::CStr(rs->field(1)),
                                 trasmesso ? QStringLiteral("S") : QStringLiteral("N"), QStringLiteral("S"));
            QStringList colonne;
            for (int i = 0; i < 6; ++i) colonne << kl::CStr(rs->field(i));
            elenco << colonne.join(QStringLiteral(" - "));
        }
        rs->close();
        if (!elenco.isEmpty()) scriviElencoAnomalie356(kl::inProgramFolder(kFileAnomalie356), elenco);
        transazione.commit();
    }
    if (elenco.isEmpty()) return;
    kl::MsgBox(righeMessaggio({QStringLiteral("E' stata effettata una verifica sulla spesa 35.6"),
                               QStringLiteral("Sono state individuate alcune pratiche per le quali i parametri di "
                                              "questa spesa non sono corretti."),
                               QString(), QStringLiteral("E' stato creato il file "),
                               kl::programFolder() + QStringLiteral("/") + kFileAnomalie356,
                               QStringLiteral("contenente l'elenco delle pratiche che devono essere aggiornate.")}),
               kl::vbOKOnly);
}

bool EsistonoAnomalieSpesa_35_6DaAvvisare() {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM AAAnomaliaSpesa_35_6 WHERE Avvisa = 'S'"));
    return !rs->eof();
}

void NascondiAnomalieSpesa_35_6(bool soloRendicontiTrasmessi) {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE AAAnomaliaSpesa_35_6 SET Avvisa = 'N'") +
                 (soloRendicontiTrasmessi ? QStringLiteral(" WHERE R1TX = 'S'") : QString()));
}
