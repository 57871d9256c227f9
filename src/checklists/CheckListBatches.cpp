#include "checklists/CheckListBatches.h"

#include "checklists/CheckItems.h"
#include "checklists/CheckListCall.h"
#include "checklists/CheckListNumber.h"
#include "checklists/OperationData.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ReplyFieldRefusal.h"
#include "core/SqlLiterals.h"
#include "platform/base/ToldError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/recognition/RecognisedSituation.h"

#include <QList>

#include <optional>

namespace {

QString praticaCorrente() { return sqlTesto(g_NumPratica); }

QList<qint32> operazioni(const QString& sql) {
    QList<qint32> elenco;
    auto rs = snapshotAperto(g_dbKL5500, sql);
    for (; !rs->eof(); rs->moveNext()) elenco << kl::CLng(rs->field(0));
    rs->close();
    return elenco;
}

// The retry of the command line "DEBUG" that shows the error's description
// before each new attempt, and also once when it is not offered.
kl::DebugRetry ripresaConDescrizione() {
    kl::DebugRetry ripresa(QString(), kl::DebugRetry::When::CommandLineIsDebug);
    ripresa.withoutBox().onError([](const kl::AppError& e) { kl::MsgBox(e.description(), kl::vbOKOnly, QString()); });
    return ripresa;
}

QString dataTesto(const kl::Variant& valore) {
    return valore.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

void MostraAnomaliaScaricoCheckList(const QString& causa) {
    const QString riga = causa.isEmpty() ? QString() : causa + QStringLiteral(".\r\n");
    kl::MsgBox(QStringLiteral("Si è verificato un errore in fase di scarico dei dati della check list.\r\n") + riga +
                   QStringLiteral("E' possibile accedere nuovamente a questa sezione e provare a scaricare\r\n"
                                  "la lista dei controlli selezionando una attività alla volta.\r\n"
                                  "Se il problema persiste contattare l'assistenza riportando questo messaggio."),
               kl::vbInformation, QStringLiteral("Anomalia nello scarico delle Check List"));
}

bool ScaricaOperazioneENumeroCheckList(FinestraCheckList& finestra, qint32 idOperazione) {
    bool esito = false;
    // A field refused by either service stops the batch, for the sequence
    // to tell it in its own box: no description box here, no retry.
    std::optional<ErroreCampoDiRisposta> rifiuto;
    kl::DebugRetry ripresa = ripresaConDescrizione();
    const bool completata = ripresa.run([&] {
        try {
            ScaricaAnagraficaOperazione(finestra, idOperazione);
            esito = ScaricaNumCheckListOperazione(finestra, idOperazione);
        } catch (const ErroreCampoDiRisposta& e) {
            rifiuto = e;
        }
    });
    if (rifiuto) throw *rifiuto;
    return completata && esito;
}

bool ScaricaNumeriCheckListOperazioni(FinestraCheckList& finestra) {
    const QList<qint32> elenco = operazioni(
        QStringLiteral("SELECT DISTINCT IdOperazione FROM Corsi WHERE NumPratica = ") + praticaCorrente() +
        QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto +
        QStringLiteral(" AND ModuloApprendistato = 'N' AND CausaleSoppressione IS NULL AND IdOperazione IS NOT NULL "
                       "AND IdOperazione NOT IN (SELECT IdOperazione FROM OperazioneNumCheckList WHERE Periodo = "
                       "'R') ORDER BY IdOperazione"));
    for (const qint32 id : elenco)
        if (!ScaricaOperazioneENumeroCheckList(finestra, id)) return false;
    return true;
}

bool CompletaOperazioniVuote(FinestraCheckList& finestra) {
    kl::DebugRetry ripresa(QStringLiteral("Resume"), kl::DebugRetry::When::CommandLineIsDebug);
    QList<qint32> elenco;
    qsizetype prossima = 0;
    std::optional<kl::ToldError> detto;
    // A retry goes on from the row that failed, as the statement run again.
    const bool completata = ripresa.run([&] {
        if (prossima == 0 && elenco.isEmpty())
            elenco = operazioni(QStringLiteral("SELECT IdOperazione FROM OperazioneNumCheckList WHERE IdOperazione "
                                               "IN (SELECT IdOperazione FROM Corsi WHERE NumPratica = ") +
                                praticaCorrente() + QStringLiteral(") AND Denominazione = 'vuoto'"));
        for (; prossima < elenco.size() && !detto; ++prossima) {
            try {
                CompletaOperazione(finestra, elenco[prossima]);
            } catch (const kl::ToldError& e) {
                detto = e;
            }
        }
        g_IdAttivita = 0;
        finestra.numCheckListOperazione() = 0;
    });
    // A field refused has had its box: the batch stops there, and so does
    // the sequence, without another.
    if (detto) throw *detto;
    if (completata) return true;
    PuntatoreNormale();
    g_IdAttivita = 0;
    finestra.numCheckListOperazione() = 0;
    MostraAnomaliaScaricoCheckList();
    return false;
}

void AggiornaPeriodoAttuazione() {
    kl::DebugRetry ripresa(QStringLiteral("RESUME"), kl::DebugRetry::When::CommandLineIsDebug);
    ripresa.run([] {
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::Transaction transazione(db);
        const QList<qint32> elenco = operazioni(
            QStringLiteral("SELECT DISTINCT IdOperazione FROM Corsi WHERE NumPratica = ") + praticaCorrente() +
            QStringLiteral(" AND CausaleSoppressione IS NULL AND IdOperazione IS NOT NULL"));
        for (const qint32 id : elenco) {
            const QString operazione = QString::number(id);
            auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Min(DataInizio) AS Inizio, Max(DataFine) AS "
                                                                "Fine FROM Corsi WHERE CausaleSoppressione IS NULL "
                                                                "AND IdOperazione = ") +
                                                     operazione);
            const kl::Variant inizio = rs->field(u"Inizio");
            const kl::Variant fine = rs->field(u"Fine");
            rs->close();
            const QString dove = QStringLiteral(" WHERE IdOperazione = ") + operazione;
            if (!inizio.isNull())
                db.execute(QStringLiteral("UPDATE OperazioneNumCheckList SET PeriodoAttuazIni = ") +
                               sqlTesto(dataTesto(inizio)) + dove,
                           kl::FailOnError);
            if (!fine.isNull())
                db.execute(QStringLiteral("UPDATE OperazioneNumCheckList SET PeriodoAttuazFine = ") +
                               sqlTesto(dataTesto(fine)) + dove,
                           kl::FailOnError);
        }
        transazione.commit();
    });
}

void EliminaOperazioniSoppresse() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM OperazioneNumCheckList WHERE IdOperazione IN (SELECT IdOperazione FROM "
                              "Corsi WHERE CausaleSoppressione IS NOT NULL) AND IdOperazione NOT IN (SELECT "
                              "IdOperazione FROM Corsi WHERE CausaleSoppressione IS NULL AND IdOperazione IS NOT "
                              "NULL)"),
               kl::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM OperazioneCheckList WHERE IdOperazione NOT IN (SELECT IdOperazione FROM "
                              "OperazioneNumCheckList)"),
               kl::FailOnError);
    transazione.commit();
}

bool ScaricaVociCheckListOperazioni(FinestraCheckList& finestra) {
    bool scaricate = true;
    QString rifiuto;
    kl::DebugRetry ripresa = ripresaConDescrizione();
    QList<qint32> elenco;
    bool elencoLetto = false;
    qsizetype prossima = 0;
    const bool completata = ripresa.run([&] {
        if (!elencoLetto) {
            elenco = operazioni(QStringLiteral("SELECT DISTINCT IdOperazione FROM Corsi WHERE Rendicontato = 'S' AND "
                                               "NumPratica = ") +
                                praticaCorrente() +
                                QStringLiteral(" AND IdOperazione IS NOT NULL AND IdOperazione NOT IN (SELECT "
                                               "IdOperazione FROM OperazioneCheckList WHERE Periodo = 'R') ORDER BY "
                                               "IdOperazione"));
            elencoLetto = true;
        }
        for (; prossima < elenco.size(); ++prossima) {
            g_IdOperazioneCorrente = elenco[prossima];
            try {
                if (!ScaricaVociListaOperazione(finestra, elenco[prossima])) {
                    scaricate = false;
                    return;
                }
            } catch (const ErroreCampoDiRisposta& e) {
                // A field refused stops the batch, no retry: told in the
                // batch's own box.
                rifiuto = e.description();
                scaricate = false;
                return;
            }
        }
        g_IdOperazioneCorrente = 0;
        finestra.numCheckListOperazione() = 0;
    });
    if (completata && scaricate) return true;
    PuntatoreNormale();
    g_IdAttivita = 0;
    finestra.numCheckListOperazione() = 0;
    MostraAnomaliaScaricoCheckList(rifiuto);
    return false;
}

void CorreggiNumeriCheckListAZero() {
    if (g_RendicontoTrasmesso) return;
    const QString operazioniPratica =
        QStringLiteral("(SELECT IdOperazione FROM Corsi WHERE NumPratica = ") + praticaCorrente() + QLatin1Char(')');
    const qint32 aZero = kl::CLng(
        primoValore(QStringLiteral(
                        "SELECT Count(*) AS NumRec FROM Corsi INNER JOIN OperazioneNumCheckList ON Corsi.IdOperazione "
                        "= OperazioneNumCheckList.IdOperazione WHERE Corsi.NumPratica = ") +
                        praticaCorrente() +
                        QStringLiteral(
                            " AND OperazioneNumCheckList.Periodo = 'R' AND OperazioneNumCheckList.NumCheckList = 0"),
                    QStringLiteral("NumRec")));
    if (aZero <= 0) return;
    if (kl::MsgBox(QStringLiteral("E' stata individuata una situazione anomala nelle check list di questa pratica.\r\n"
                                  "Per almeno una operazione il numero della check list vale zero.\r\n"
                                  "(Ciò è con buona probabilità dovuto ad un problema in fase di scarico dei dati).\r\n"
                                  "\r\n"
                                  "E' possibile effettuare una correzione automatica.\r\n"
                                  "Se sussitono dubbi è possibile accedere e verificare l'impossibilità di gestione "
                                  "delle check list.\r\n"
                                  "La bonifica sarà effettuabile anche al prossimo accesso.\r\n"
                                  "Effettuare ora la correzione?"),
                   kl::vbYesNo, QStringLiteral("Numero Check list a zero")) != kl::Answer::Yes)
        return;
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM OperazioneNumCheckList WHERE NumCheckList = 0 AND Periodo = 'R' AND "
                              "IdOperazione IN ") +
                   operazioniPratica,
               kl::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM OperazioneCheckList WHERE Periodo = 'R' AND IdOperazione IN ") +
                   operazioniPratica +
                   QStringLiteral(" AND IdOperazione NOT IN (SELECT IdOperazione FROM OperazioneNumCheckList WHERE "
                                  "Periodo = 'R')"),
               kl::FailOnError);
    transazione.commit();
    kl::MsgBox(QStringLiteral("Sono stati rimossi i record anomali. Sarà necessario procedere ad un nuovo scarico del "
                              "numero di check list e dell'elenco dei controlli."),
               kl::vbInformation, QStringLiteral("Correzione Check list effettuata"));
}
