#include "maintenance/closing/DownloadRestore.h"

#include "core/DossierFileName.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "maintenance/DatabaseBackups.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileHold.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "services/ServiceProtocol.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <optional>

QString NomeCopiaScarico(const QString& cartella, const QString& sigla, const QString& tipo) {
    const QDateTime adesso = kl::clock().now();
    return cartella + QLatin1Char('/') + SostituisciBarre(g_NumPratica) + QLatin1Char('-') + sigla + QLatin1Char('-') +
           tipo + QLatin1Char('-') + SostituisciBarre(adesso.toString(QStringLiteral("dd/MM/yyyy"))) +
           QLatin1Char('-') + adesso.toString(QStringLiteral("hh.mm.ss")) + QStringLiteral(".MDB");
}

namespace {

// The receipts database is its copy again: the record follows its counter,
// which went back with it, and says the file is back, so that commits of others from now on are not
// taken for the file as the run left it. Should the record not be written,
// the next start still finds the file equal to its copy (the restore's own
// work) until somebody commits to it: the local database is put back all
// the same, and the record goes at the end as usual.
void aggiornaRegistroDopoIlRipristino() {
    try {
        RicevuteRipristinateDallaCorsa();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("RipristinaCopieScarico"));
    }
}

// While another workstation holds the receipts database: the user has it
// disconnect and tries again, or gives up.
bool riprovaRipristino(const CopieScarico& copie) {
    return kl::MsgBox(righeMessaggio({TestoAccessoNonEsclusivo(),
                                      QStringLiteral("Le basi dati non sono ancora state ripristinate: scegliere "
                                                     "Riprova quando nessun altro utente è connesso, Annulla per "
                                                     "lasciarle come sono."),
                                      QStringLiteral("Si ricorda che la copia di backup è contenuta nei seguenti "
                                                     "file."),
                                      copie.CopiaVX7310, copie.CopiaKL5500}),
                      kl::vbRetryCancel | kl::vbExclamation, TitoloAccessoNonEsclusivo()) == kl::Answer::Retry;
}

// The receipts database put back alone, every handle of the program on it
// closed first; true when it is back (or has no copy). On false the
// failure is in `errori` and the handles are open again, nothing replaced.
bool ripristinaRicevute(CopieScarico& copie, QString* errori) {
    for (;;) {
        // The file whose failure is told: the copy when it is the copy that
        // is not there.
        QString base = g_PathMdbVX7310;
        try {
            // A copy named and not there (removed, its network folder out of
            // reach for a moment) is a restore that failed, never one with
            // nothing to put back.
            if (!copie.CopiaVX7310.isEmpty() && !QFileInfo(copie.CopiaVX7310).isFile()) {
                base = copie.CopiaVX7310;
                kl::raiseError(kl::err::FileNotFound);
            }
            // The restore's own hold takes the file before the run's goes,
            // and keeps it until the record follows the file put back.
            std::optional<kl::db::FileHold> ricevute;
            if (!copie.CopiaVX7310.isEmpty()) ricevute.emplace(g_PathMdbVX7310);
            copie.tenuta.rilascia();
            ChiudiDbVX7310();
            ChiudiConnessioneVX7310();
            if (ricevute) {
                ricevute->replaceWithCopyOf(copie.CopiaVX7310);
                aggiornaRegistroDopoIlRipristino();
            }
            return true;
        } catch (const kl::AppError& e) {
            copie.tenuta.rilascia();
            if (e.number() == kl::dberr::DatabaseOpenedExclusively && riprovaRipristino(copie)) continue;
            *errori = base + QStringLiteral(": ") + e.numberAndDescription();
            QString riapertura;
            if (!ripristinaDDBB(QString(), QString(), &riapertura)) *errori += QLatin1Char('\n') + riapertura;
            return false;
        }
    }
}

// The downloaded files not filed as ".bad": the file or folder that could
// not be written with the error, and whether the databases are back all
// the same.
void avvisoFileNonArchiviati(const kl::AppError& errore, bool ripristinate) {
    kl::logError(errore, QStringLiteral("GestisciAnomaliaCaricamento"));
    const QString dove =
        errore.source().isEmpty() ? QString() : QDir::toNativeSeparators(errore.source()) + QStringLiteral(" - ");
    QStringList righe{QStringLiteral("I file scaricati non sono stati archiviati con l'estensione \".bad\":"),
                      dove + errore.numberAndDescription()};
    if (ripristinate) righe << QStringLiteral("Le basi dati sono state ripristinate dalle copie di backup.");
    righe << QStringLiteral("I file non archiviati sono rimasti nella cartella del programma.");
    kl::MsgBox(righeMessaggio(righe), kl::vbCritical, QStringLiteral("Archiviazione file scaricati"));
}

}  // namespace

void CopieScaricoEseguite(CopieScarico& copie, CorsaDueBasiDati corsa) {
    copie.CopieEseguite = true;
    RegistraCorsa({corsa, g_NumPratica, g_dbKL5500->name(), copie.CopiaKL5500, g_PathMdbVX7310, copie.CopiaVX7310});
}

bool RipristinaCopieScarico(CopieScarico& copie) {
    // The run's own changes are over: what is committed to the receipts
    // database from now on is not the run's.
    FineModificheCorsa();
    QString errori;
    const bool ricevute = ripristinaRicevute(copie, &errori);
    if (ricevute && ripristinaDDBB(copie.CopiaKL5500, QString(), &errori)) {
        ConcludiCorsa();
        return true;
    }
    // Which file is in which state: the receipts database first, alone, so
    // that when it could not be put back the local one was not tried.
    const QString stato =
        ricevute ? QStringLiteral("La base dati di VX7310 ") + g_PathMdbVX7310 +
                       QStringLiteral(" è stata ripristinata dalla copia; la base dati locale ") + g_dbKL5500->name() +
                       QStringLiteral(" no.")
                 : QStringLiteral("Nessuna delle due basi dati è stata ripristinata: la base dati locale ") +
                       g_dbKL5500->name() +
                       QStringLiteral(
                           " è rimasta com'era, perché le due basi dati non restino una ripristinata e "
                           "l'altra no.");
    // The run is over; its record stays for the next start, and no later
    // run of this process may remove it.
    LasciaRegistroCorsa();
    QStringList righe{QStringLiteral("Il ripristino delle basi dati non è riuscito:"),
                      errori,
                      stato,
                      QStringLiteral("Le copie di backup sono rimaste nei seguenti file."),
                      copie.CopiaVX7310,
                      copie.CopiaKL5500};
    // A copy not there may be back by the next start (a network folder out
    // of reach for a moment, a file moved by hand).
    for (const QString& copia : {copie.CopiaVX7310, copie.CopiaKL5500})
        if (!copia.isEmpty() && !QFileInfo(copia).isFile())
            righe << QStringLiteral("La copia") << copia
                  << QStringLiteral(
                         "non è stata trovata: se è stata spostata o se la sua cartella non è "
                         "raggiungibile, renderla di nuovo disponibile prima di riavviare il programma.");
    righe << QStringLiteral("Al prossimo avvio del programma le basi dati verranno ripristinate da queste copie.");
    kl::MsgBox(righeMessaggio(righe), kl::vbCritical, QStringLiteral("Ripristino basi dati"));
    return false;
}

void AvvisoRipristinoBasiDati(const CopieScarico& copie) {
    kl::MsgBox(righeMessaggio({QStringLiteral("A causa dell'anomalia è necessario procedere al ripristino delle "
                                              "basi dati 'iniziali'."),
                               QStringLiteral("Si ricorda che la copia di backup è contenuta nei seguenti file."),
                               copie.CopiaVX7310, copie.CopiaKL5500}),
               kl::vbInformation, QStringLiteral("Ripristino basi dati"));
}

void AvvisoRipristinoPrecedente(const CopieScarico& copie) {
    kl::MsgBox(righeMessaggio({QStringLiteral("Verrà ripristinata la situazione precedente al tentativo di scarico."),
                               QStringLiteral("(I file di back up si chiamano: "), copie.CopiaVX7310,
                               copie.CopiaKL5500}),
               kl::vbInformation, QStringLiteral("Ripristino base dati"));
}

void MostraAnomaliaScarico(const kl::AppError& errore) { MostraAnomaliaScaricoConEsito(errore, QString()); }

void MostraAnomaliaScaricoConEsito(const kl::AppError& errore, const QString& esito) {
    QStringList righe{QStringLiteral("Si è verificato un errore in fase di gestione della richiesta di scarico dei "
                                     "dati."),
                      errore.numberAndDescription()};
    if (!esito.isEmpty()) righe << esito;
    kl::MsgBox(righeMessaggio(righe), kl::vbCritical, QStringLiteral("Anomalia scarico DPS-chiusura"));
}

void AttesaDellaFinestra::mostra(const QString&) { finestra_.mostraAttesa(true); }

void AttesaDellaFinestra::nascondi() { finestra_.mostraAttesa(false); }

void FineScarico(FinestraServizi& finestra) {
    finestra.mostraAttesa(false);
    PuntatoreNormale();
}

void GestisciAnomaliaCaricamento(FinestraServizi& finestra, CopieScarico& copie, const QString& operazione,
                                 const std::function<void()>& spostaFileScartati, const QString& causa) {
    QStringList righe{QStringLiteral("L'operazione di ") + operazione + QStringLiteral(" per la pratica"),
                      g_NumPratica + QStringLiteral("  non è andato a buon fine.")};
    if (!causa.isEmpty()) righe << causa;
    righe << QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio.");
    kl::MsgBox(righeMessaggio(righe), kl::vbInformation, QStringLiteral("Anomalia ") + operazione);
    AvvisoRipristinoBasiDati(copie);
    const bool ripristinate = RipristinaCopieScarico(copie);
    try {
        spostaFileScartati();
    } catch (const kl::AppError& errore) {
        avvisoFileNonArchiviati(errore, ripristinate);
    }
    FineScarico(finestra);
}
