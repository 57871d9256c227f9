#include "startup/UnfinishedRunQuestions.h"

#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "maintenance/DatabaseBackups.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/InterruptedWrite.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What the user does when the files were left as the run left them. A
// download done again is no cure: the receipts database may hold receipts
// the interrupted run already added, and the re-download adds its payroll
// receipts anew, so they would be stored twice. The way back to one copy of
// each document is the copies, with the assistance, who can tell what else
// the receipts database holds since.
QString senzaRipristino(CorsaDueBasiDati corsa, bool copieIntegre) {
    const QString assistenza = QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio") +
                               (copieIntegre ? QStringLiteral(": le copie di backup contengono le basi dati come "
                                                              "erano prima dell'operazione.")
                                             : QStringLiteral("."));
    if (corsa == CorsaDueBasiDati::CorrezioneCIF40 || corsa == CorsaDueBasiDati::RiallineamentoCIF) return assistenza;
    return QStringLiteral(
               "Non ripetere lo scarico: i giustificativi già aggiunti dall'operazione interrotta "
               "verrebbero aggiunti una seconda volta. ") +
           assistenza;
}

}  // namespace

QString TitoloRipristino() { return QStringLiteral("Ripristino basi dati"); }

// A record the start cannot act on: the user is told why, and chooses
// between moving it into BAD (the databases as they are, the guarded runs
// free again; the copies it may name stay where they are) and leaving it
// where it is, told again at the next start.
void RegistroNonUsato(const QString& registro, const QString& perche) {
    const QString bad = kl::programFolder() + QStringLiteral("/BAD");
    const kl::Answer risposta =
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("All'avvio è stato trovato il file"), registro,
                        QStringLiteral(
                            "lasciato da un'operazione sulle basi dati non terminata, ma non è stato usato: ") +
                            perche + QLatin1Char('.'),
                        QStringLiteral("Le basi dati non sono state modificate."),
                        QStringLiteral(
                            "Finché il file è presente nessuna operazione che modifica le basi dati con copie di "
                            "backup potrà essere eseguita."),
                        QStringLiteral("Scegliere Sì per spostare il file nella cartella"), bad,
                        QStringLiteral(
                            "e lasciare le basi dati come sono: le copie di backup che il file indica restano dove "
                            "sono."),
                        QStringLiteral(
                            "Scegliere No per lasciarlo dove è: il messaggio verrà mostrato di nuovo al prossimo "
                            "avvio."),
                        QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio.")}),
                   kl::vbYesNo + kl::vbQuestion + kl::vbDefaultButton2, TitoloRipristino());
    if (risposta != kl::Answer::Yes) return;
    // A free name in BAD: the record is kept whole for the assistance.
    QDir().mkpath(bad);
    const QString base = bad + QStringLiteral("/KL5500-OperazioneInCorso_") + DataOraPerNomeFile();
    QString destinazione = base + QStringLiteral(".txt");
    for (int n = 2; QFileInfo::exists(destinazione) || QFileInfo(destinazione).isSymLink(); ++n)
        destinazione = base + QLatin1Char('_') + QString::number(n) + QStringLiteral(".txt");
    if (!QFile::rename(registro, destinazione)) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile spostare il file"), registro,
                                   QStringLiteral("nella cartella"), bad,
                                   QStringLiteral("Il messaggio verrà mostrato di nuovo al prossimo avvio.")}),
                   kl::vbCritical, TitoloRipristino());
        return;
    }
    for (const QString& cartella : {QFileInfo(registro).absolutePath(), bad}) {
        try {
            kl::db::syncToDisk(cartella);
        } catch (const kl::AppError& e) {
            kl::logError(e, QStringLiteral("RipristinaCorsaNonTerminata"));
        }
    }
    kl::MsgBox(righeMessaggio({QStringLiteral("Il file"), registro, QStringLiteral("è stato spostato nel file"),
                               destinazione, QStringLiteral("Le basi dati non sono state modificate.")}),
               kl::vbInformation, TitoloRipristino());
}

// "<the run> per la pratica N è terminato" (the correction: "terminata").
QString TerminataCorsa(const RegistroCorsa& r, bool si) {
    return DescrizioneCorsa(r.corsa) + QStringLiteral(" per la pratica ") + r.pratica +
           (si ? QStringLiteral(" è ") : QStringLiteral(" non è ")) +
           (r.corsa == CorsaDueBasiDati::CorrezioneCIF40 ? QStringLiteral("terminata") : QStringLiteral("terminato"));
}
QString CorsaNonTerminata(const RegistroCorsa& r) { return TerminataCorsa(r, false); }

// The copies the run made: the receipts copy, then the local one when the run
// made it.
QStringList CopieDellaCorsa(const RegistroCorsa& r) {
    QStringList c{r.copiaVX7310};
    if (!r.copiaKL5500.isEmpty()) c << r.copiaKL5500;
    return c;
}

// What the user does once both files are back as before the run.
QString DopoIlRipristino(CorsaDueBasiDati corsa) {
    switch (corsa) {
    case CorsaDueBasiDati::ScaricoDPS99:
        return QStringLiteral("Per acquisire i dati della DPS di chiusura ripetere lo scarico.");
    case CorsaDueBasiDati::ScaricoR140:
        return QStringLiteral("Per acquisire i dati di Consuntivo ripetere lo scarico.");
    case CorsaDueBasiDati::CorrezioneCIF40:
        return QStringLiteral("La correzione verrà proposta di nuovo all'avvio del programma.");
    case CorsaDueBasiDati::RiallineamentoCIF:
        return QStringLiteral(
            "Il tentativo di correzione automatica delle quote parte CIF può essere ripetuto confermando di "
            "nuovo la pratica.");
    }
    return QString();
}

// The user's way out where the files cannot prove what to keep: told why
// (`perche`), what the databases may hold, where the copies are, and what
// each answer keeps and loses. With `ripristinabili` (both copies whole, the
// receipts database held) Sì keeps the databases as they are now, No puts
// both copies back, keeping the receipts database as it is now in the folder
// BAD (its changes after the interruption are lost from the database, not
// from the disk), Annulla changes nothing and asks again at the next start.
// Otherwise (a copy missing or unusable) Sì keeps the databases as they are
// now and No asks again at the next start. The record goes only on Sì or
// once both copies are back, so that a crash meanwhile asks again.
SceltaUtente ChiediComeProcedere(const RegistroCorsa& r, const QStringList& perche, bool ripristinabili,
                                 const QStringList& copieMancanti) {
    QStringList presenti;
    for (const QString& copia : CopieDellaCorsa(r))
        if (!copieMancanti.contains(copia)) presenti << copia;
    QStringList righe = perche;
    righe << QStringLiteral("Le basi dati possono contenere solo una parte dei dati dell'operazione.");
    if (!presenti.isEmpty())
        righe << (ripristinabili ? QStringLiteral("Le copie di backup, che contengono le basi dati come erano prima "
                                                  "dell'operazione, sono contenute nei seguenti file.")
                                 : QStringLiteral("Le copie di backup sono contenute nei seguenti file."))
              << presenti;
    righe << QStringLiteral(
                 "Scegliere Sì per lasciare le basi dati come sono ora: le modifiche fatte dopo "
                 "l'interruzione sono conservate, i dati dell'operazione restano come sono e le copie di "
                 "backup restano nei file indicati. ") +
                 senzaRipristino(r.corsa, false);
    if (ripristinabili)
        righe << QStringLiteral(
                     "Scegliere No per ripristinare entrambe le basi dati dalle copie: tornano come erano "
                     "prima dell'operazione e le modifiche fatte alla base dati di VX7310 dopo "
                     "l'interruzione vanno perse. La base dati di VX7310 come è ora verrà conservata nella "
                     "cartella")
              << kl::programFolder() + QStringLiteral("/BAD")
              << QStringLiteral(
                     "Scegliere Annulla per non modificare nulla ora: la scelta verrà proposta di nuovo "
                     "al prossimo avvio e fino ad allora nessuna operazione che modifica le basi dati con "
                     "copie di backup potrà essere eseguita.");
    else
        righe << QStringLiteral(
            "Scegliere No per non modificare nulla ora: la scelta verrà proposta di nuovo al "
            "prossimo avvio (ad esempio dopo aver rimesso al suo posto una copia mancante) e "
            "fino ad allora nessuna operazione che modifica le basi dati con copie di backup "
            "potrà essere eseguita.");
    const kl::Answer risposta =
        kl::MsgBox(righeMessaggio(righe),
                   (ripristinabili ? kl::vbYesNoCancel + kl::vbDefaultButton3 : kl::vbYesNo + kl::vbDefaultButton2) |
                       kl::vbQuestion,
                   TitoloRipristino());
    if (risposta == kl::Answer::Yes) return SceltaUtente::LasciaComeSono;
    if (risposta == kl::Answer::No && ripristinabili) return SceltaUtente::RipristinaEntrambe;
    return SceltaUtente::AlProssimoAvvio;
}
