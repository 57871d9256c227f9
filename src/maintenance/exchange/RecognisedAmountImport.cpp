#include "maintenance/exchange/RecognisedAmountImport.h"

#include "core/DossierFileName.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "maintenance/exchange/AuditorWorkbookLayout.h"
#include "maintenance/exchange/RecognisedAmountMatching.h"
#include "maintenance/exchange/RecognisedAmountRows.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/Transaction.h"
#include "platform/sheet/Workbook.h"
#include "platform/sys/LocalPath.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "services/ServiceProtocol.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

const QString kTitoloAnomalie = QStringLiteral("Probabili anomalie nella importazione (parziale)");

// The copy of the receipts database made before the import writes: in its
// folder, the dossier, "-XLS-su-VX-", the date and the time of day as the
// program writes them ("/" as "-" in the date), ".MDB".
QString percorsoCopiaVX7310() {
    const QDateTime adesso = kl::clock().now();
    QString data = adesso.toString(QStringLiteral("dd/MM/yyyy"));
    data.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    return kl::joinPath(kl::folderPart(g_PathMdbVX7310),
                        SostituisciBarre(g_NumPratica) + QStringLiteral("-XLS-su-VX-") + data + QLatin1Char('-') +
                            adesso.toString(QStringLiteral("hh.mm.ss")) + QStringLiteral(".MDB"));
}

bool confermato() {
    return kl::MsgBox(righeMessaggio({QStringLiteral("Confermando l'operazione verrà effettuato l'aggiornamento "
                                                     "dell'importo riconosciuto per tutte le quote parte collegate "
                                                     "alla pratica."),
                                      QStringLiteral("(Si fa presente che le eventuali quote parte realtive ai CIF "
                                                     "sono escluse dall'aggiornamento e dovranno essere verificate "
                                                     "'manualmente'.)"),
                                      QStringLiteral("Successivamente all'aggiornamento sarà opportuno effettuare "
                                                     "una verifica dei valori importati."),
                                      QStringLiteral("Procedere con l'aggiornamento?"),
                                      QStringLiteral("(Nessun altro utente deve essere connesso a VX7310)")}),
                      kl::vbYesNo,
                      QStringLiteral("Conferma aggiornamento Importo Riconosciuto da file .XLS")) == kl::Answer::Yes;
}

void mostraCartellaMancante(const QString& nome) {
    const QString cartella = QDir::toNativeSeparators(kl::programFolder());
    kl::MsgBox(righeMessaggio(
        {QStringLiteral("Il file '") + nome +
             QStringLiteral("' necessario per effettuare l'importazione dei dati non è presente nella cartella ") +
             cartella,
         QStringLiteral("Non è possibile precedere alla importazione dei dati."),
         QStringLiteral("Recuperare il file ed inserirlo nella cartella ") + cartella,
         QStringLiteral("quindi rieseguire l'operazione")}));
}

void mostraCelleNonValide(const QString& nome, const QList<CellaNonValida>& celle) {
    QStringList righe{QStringLiteral("Il file '") + nome +
                      QStringLiteral("' contiene valori che non possono essere importati: nessun importo "
                                     "riconosciuto è stato aggiornato.")};
    for (const CellaNonValida& c : celle)
        righe << QStringLiteral("Riga %1, colonna %2: '%3' - %4").arg(c.riga).arg(c.colonna, c.valore, c.motivo);
    righe << QStringLiteral("Correggere il file e rieseguire l'operazione.");
    kl::MsgBox(righeMessaggio(righe), kl::vbExclamation);
}

// A list of rows the import leaves out, shown before it goes on.
void mostraEscluse(const QString& perche, const QStringList& righe) {
    if (righe.isEmpty()) return;
    kl::MsgBox(righeMessaggio(QStringList{perche} + righe), kl::vbInformation, kTitoloAnomalie);
}

// The work table emptied and the workbook's rows read into it, in one
// transaction rather than a durable write per row. A failure keeps the rows
// read until then, as the writes of the rows one by one would have; the
// shares are not touched yet either way.
QList<CellaNonValida> leggiCartella(kl::Workbook& cartella, kl::Database& vx7310) {
    kl::Transaction lettura(vx7310);
    QList<CellaNonValida> nonValide;
    try {
        vx7310.execute(QStringLiteral("DELETE * FROM QQPPimportazione"), kl::FailOnError);
        nonValide = LeggiRigheCartella(cartella, vx7310);
    } catch (const kl::AppError&) {
        try {
            lettura.commit();
        } catch (const kl::AppError&) {
            // The failure on its way out is the one that counts.
        }
        throw;
    }
    lettura.commit();
    return nonValide;
}

int conta(kl::Database& vx7310, const QString& sql) {
    return int(vx7310.openRecordset(sql, kl::RecordsetType::Snapshot)->field(0).numberValue());
}

bool procedi(const QString& domanda) {
    PuntatoreNormale();
    if (kl::MsgBox(domanda, kl::vbYesNo, kTitoloAnomalie) != kl::Answer::Yes) return false;
    PuntatoreAttesa();
    return true;
}

}  // namespace

QString ImportaRiconosciutoDaXLS() {
    if (g_RendicontoTrasmesso) {
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("Per la pratica selezionata è già avvenuta la stampa del modello R1."),
                        QStringLiteral("Operazione di aggiornamento non effettuable")}),
                   kl::vbInformation, QStringLiteral("Pratica Bloccata"));
        return QString();
    }
    if (!confermato()) return QStringLiteral("Operazione annullata");

    kl::DebugRetry ripresa(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug);
    ripresa.onError([](const kl::AppError& errore) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Si è verificato il seguente errore ") + kACapo + errore.numberAndDescription() +
                   kACapo + QStringLiteral("Non è stato possibile importare gli importi riconosciuti per la pratica ") +
                   g_NumPratica + QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio"));
    });
    // Every change of the shares and of the work tables after the questions
    // is kept only when the whole update went through.
    std::unique_ptr<kl::Transaction> transazione;
    const auto fine = [&] {
        transazione.reset();
        ChiudiDbVX7310();
        PuntatoreNormale();
        return QString();
    };
    const auto errore = [&] {
        fine();
        return QStringLiteral("Errore: Importazione non effettuata.");
    };

    kl::MsgBox(QStringLiteral("Verrà ora effettuata una copia di back up della base dati di VX7310"));
    const QString copia = percorsoCopiaVX7310();
    if (!ripresa.run([&] { kl::copyDatabase(g_PathMdbVX7310, copia); })) return errore();
    kl::MsgBox(QStringLiteral("E' stato creato il file ") + QDir::toNativeSeparators(copia), kl::vbInformation,
               QString());

    const QString nome = NomeFileQuoteParte(QStringLiteral(".xls"));
    const QString percorso = kl::inProgramFolder(nome);
    if (!QFileInfo(percorso).isFile()) {
        mostraCartellaMancante(nome);
        return QString();
    }
    PuntatoreAttesa();
    std::unique_ptr<kl::Workbook> cartella;
    if (!ripresa.run([&] { cartella = std::make_unique<kl::Workbook>(percorso); })) return errore();
    if (!ripresa.run([] { ApriDbVX7310(); })) return errore();
    kl::Database& vx7310 = *g_dbVX7310;
    if (!ripresa.run([&] { CreaTabelleImportazione(vx7310, g_NumPratica); })) return errore();
    QList<CellaNonValida> nonValide;
    if (!ripresa.run([&] { nonValide = leggiCartella(*cartella, vx7310); })) return errore();
    cartella.reset();
    if (!nonValide.isEmpty()) {
        PuntatoreNormale();
        mostraCelleNonValide(nome, nonValide);
        return fine();
    }

    int estratte = 0;
    int importate = 0;
    int cif = 0;
    if (!ripresa.run([&] {
            estratte = conta(vx7310, QStringLiteral("SELECT Count(*) FROM QQPPestrazione"));
            importate = conta(vx7310, QStringLiteral("SELECT Count(*) FROM QQPPimportazione"));
            cif = conta(vx7310,
                        QStringLiteral("SELECT Count(*) FROM QQPPimportazione WHERE ProgrGiustificativo = '000000'"));
        }))
        return errore();
    if (estratte != importate &&
        !procedi(righeMessaggio({QStringLiteral("Attenzione: il numero di quote parte presenti nel file excel "
                                                "dfferisce dal numero di qqpp presenti nella base dati."),
                                 QStringLiteral("Procedere comunque con l'aggiornamento?")})))
        return fine();
    if (cif > 0 &&
        !procedi(righeMessaggio(
            {QStringLiteral("Attenzione: sono presenti quote parte CIF (Progressivo del giustificativo = 000000), "),
             QStringLiteral("queste quote parte non possono essere aggiornate perchè il file XLS non prevede il campo "
                            "annualità CIF."),
             QStringLiteral("l'importo riconosciuto di tali tali quote parte dovrà essere gestito nell'apposita "
                            "sezione."),
             QStringLiteral("Procedere con l'aggiornamento delle quote parte dei Costi Diretti?")})))
        return fine();

    if (!ripresa.run([&] { transazione = std::make_unique<kl::Transaction>(vx7310); })) return errore();
    QStringList oltreQuota;
    if (!ripresa.run([&] { oltreQuota = RimuoviRiconosciutiOltreQuota(vx7310); })) return errore();
    mostraEscluse(QStringLiteral("Le seguenti quote parte hanno un importo riconosciuto superiore alla quota parte "
                                 "e non vengono aggiornate:"),
                  oltreQuota);
    QStringList senzaQuota;
    if (!ripresa.run([&] { senzaQuota = AbbinaQuoteParte(vx7310); })) return errore();
    mostraEscluse(QStringLiteral("Le seguenti righe del file non corrispondono ad alcuna quota parte della pratica "
                                 "e non vengono importate:"),
                  senzaQuota);
    if (!ripresa.run([&] {
            AggiornaRiconosciutoQuoteParte(vx7310);
            transazione->commit();
        }))
        return errore();

    kl::MsgBox(righeMessaggio({QStringLiteral("L'importazione dei dati è stata effettuata,"),
                               QStringLiteral("si ricorda che l'operazione di vidimazione dei giustificativi, se non "
                                              "ancora effettuata, dovrà essere eseguita nell'apposita sezione.")}));
    return fine();
}
