#include "rendiconto/recognition/ReportPdfPrint.h"

#include "core/Globals.h"
#include "core/IniProcedures.h"
#include "core/MessageLines.h"
#include "core/PrinterSetup.h"
#include "core/ProgramFolder.h"
#include "core/cFileINI.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/DoEvents.h"
#include "platform/base/DurableFile.h"
#include "platform/print/PrintFileErrors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace report_pdf {

const QString kDocumento = QStringLiteral("VerbaleSvincoloSaldo.pdf");
const QString kTitoloStampa = QStringLiteral("Stampa verbale di svincolo saldo");
const QString kTitoloAssistenza =
    QStringLiteral("Contattare il servizio di assistenza V.M.T. riportando questo messaggio");
const QString kSezione = QStringLiteral("ACROBAT READER");
const QString kChiave = QStringLiteral("pathACROBATexe");
const QString kNonValido = QStringLiteral("Percorso non valido o programma non trovato!");
const QString kTitoloInstallazione = QStringLiteral("Installazione ACROBAT READER");
// How many times the print file's deletion is tried while it is in use.
constexpr int kTentativiCancellazione = 10;
constexpr qint64 kPassoAttesaMs = 100;
constexpr int kSecondiLister = 10;
constexpr int kSecondiComando = 30;

// The manual entry of the command's path.
QString percorsoManuale() {
    for (;;) {
        const QString domanda = righeMessaggio(
            {QStringLiteral("Non è stato possibile individuare la presenza del programma gratuito ACROBAT READER sul "
                            "sistema."),
             QStringLiteral("Questo programma è necessario per la stampa del Verbale di Svincolo Saldo."), QString(),
             QStringLiteral("E' possibile inserire manualmente il percorso completo di installazione del programma, se "
                            "lo si conosce."),
             QStringLiteral("Il percorso deve comprendere l'unità, la/le directory di installazione e il nome "
                            "dell'eseguibile."),
             QStringLiteral("Es: C:\\Programmi\\Adobe\\Acrobat 6.0\\Reader\\AcroRd32.exe "), QString(),
             QStringLiteral("Nota: se esiste sul Desktop un collegamento al programma, è possibile ricavare il "
                            "percorso di installazione cliccando col tasto destro sul collegamento, scegliendo "
                            "'Proprietà' e leggendo la voce 'Destinazione' (escluse le doppie virgolette)"),
             QString(),
             QStringLiteral("Si vuole procedere con l'indicazione manuale del percorso di installazione di ACROBAT "
                            "READER ?")});
        if (kl::MsgBox(domanda, kl::vbYesNo, QStringLiteral("Verifica installazione ACROBAT READER")) ==
            kl::Answer::No) {
            kl::MsgBox(QStringLiteral("ATTENZIONE: Per la stampa del verbale di svincolo saldo è necessario il "
                                      "programma gratuito ACROBAT READER, che attualmente non risulta installato o "
                                      "accessibile nel sistema.\r\n\r\nRecuperare l'ultima versione di ACROBAT "
                                      "READER, installarla, quindi ritentare la stampa."),
                       kl::vbCritical, QStringLiteral("Percorso ACROBAT READER non individuato!"));
            return QString();
        }
        const QString percorso =
            kl::InputBox(QStringLiteral("Inserire il percorso di installazione\r\n(es: C:\\Programmi\\Adobe\\Acrobat "
                                        "6.0\\Reader\\AcroRd32.exe):"),
                         QStringLiteral("Percorso di installazione di ACROBAT READER"));
        const bool vietato = percorso.contains(u'"') || percorso.contains(u'@') || percorso.contains(u'&');
        if (!vietato && !percorso.isEmpty() && QFileInfo(percorso).isFile()) return percorso;
        kl::MsgBox(kNonValido, kl::vbCritical, kTitoloInstallazione);
    }
}

void cancellaPdf() {
    const QString file = kl::inProgramFolder(kDocumento);
    for (int tentativo = 0; tentativo < kTentativiCancellazione && QFile::exists(file); ++tentativo) {
        if (QFile::remove(file)) return;
        kl::DoEvents();
        kl::clock().sleep(kPassoAttesaMs);
    }
}

// Waits the milliseconds while the user interface keeps running.
void attendi(qint64 ms) {
    const qint64 fine = kl::clock().monotonicMs() + ms;
    while (kl::clock().monotonicMs() < fine) {
        kl::DoEvents();
        kl::clock().sleep(kPassoAttesaMs);
    }
}

enum class EsitoProcesso { Concluso, NonAvviato, Scaduto };

// Runs the program and waits for its end while the user interface keeps
// running, at most `secondi` seconds of real time (the program runs outside
// the program's clock); one that does not end by then is killed.
EsitoProcesso esegui(QProcess& processo, const QString& programma, const QStringList& argomenti, int secondi) {
    processo.start(programma, argomenti);
    if (!processo.waitForStarted()) return EsitoProcesso::NonAvviato;
    const QDeadlineTimer scadenza{std::chrono::seconds(secondi)};
    while (processo.state() != QProcess::NotRunning && !processo.waitForFinished(kPassoAttesaMs)) {
        if (scadenza.hasExpired()) {
            processo.kill();
            processo.waitForFinished();
            return EsitoProcesso::Scaduto;
        }
        kl::DoEvents();
    }
    return processo.exitStatus() == QProcess::NormalExit ? EsitoProcesso::Concluso : EsitoProcesso::NonAvviato;
}

void erroreStampa(const QString& errore) {
    kl::MsgBox(QStringLiteral("Stampa PDF - Si è verificato il seguente errore:\r\n\r\n") + errore, kl::vbCritical,
               kTitoloAssistenza);
}

// The job number of a job id "printer-number" as the queue lister shows it.
QString numeroLavoro(const QString& lavoro) {
    const qsizetype trattino = lavoro.lastIndexOf(u'-');
    const QString numero = lavoro.mid(trattino + 1);
    bool cifre = false;
    numero.toULongLong(&cifre);
    return cifre ? numero : QString();
}

// Sends the print file to the printer (the default destination when the
// name is empty) and waits for the print command's answer: the job id it
// gives ("request id is Ufficio-7 (1 file(s))"), or a null text after its
// error was shown (a command that cannot start, that refuses the job, or
// that does not answer in time).
QString inviaStampa(const QString& comandoStampa, const QString& stampante) {
    QStringList argomenti;
    if (!stampante.isEmpty()) argomenti << QStringLiteral("-d") << stampante;
    argomenti << QStringLiteral("-t") << kDocumento << kl::inProgramFolder(kDocumento);
    QProcess processo;
    switch (esegui(processo, comandoStampa, argomenti, kSecondiComando)) {
    case EsitoProcesso::NonAvviato:
        erroreStampa(QStringLiteral("53 - Impossibile avviare ") + comandoStampa);
        return QString();
    case EsitoProcesso::Scaduto:
        erroreStampa(comandoStampa + QStringLiteral(" non ha risposto entro ") + QString::number(kSecondiComando) +
                     QStringLiteral(" secondi."));
        return QString();
    case EsitoProcesso::Concluso: break;
    }
    const QString uscita = QString::fromLocal8Bit(processo.readAllStandardOutput()).trimmed();
    if (processo.exitCode() != 0) {
        QString messaggio = QString::fromLocal8Bit(processo.readAllStandardError()).trimmed();
        if (messaggio.isEmpty()) messaggio = uscita;
        if (messaggio.isEmpty())
            messaggio = comandoStampa + QStringLiteral(" è terminato con il codice ") +
                        QString::number(processo.exitCode()) + u'.';
        erroreStampa(messaggio);
        return QString();
    }
    static const QRegularExpression id(QStringLiteral("request id is (\\S+)"));
    const QRegularExpressionMatch trovato = id.match(uscita);
    return trovato.hasMatch() ? trovato.captured(1) : QStringLiteral("");
}

// The print command's path kept in KL5500.ini, searched again when empty or
// missing, and written back.
QString percorsoComando() {
    AggiungiSezioneINI(kSezione, kChiave);
    g_cFileINI.setSezione(kSezione);
    QString percorso = g_cFileINI.Leggi(kChiave, QString());
    if (percorso.isEmpty() || !QFileInfo(percorso).isFile()) {
        percorso = AcrobatIsInst();
        g_cFileINI.setSezione(kSezione);
        g_cFileINI.Scrivi(kChiave, percorso);
    }
    return percorso;
}

bool richiestaVerbale(FinestraVerbalePdf& finestra) {
    ServizioCentrale servizio;
    servizio.chiave = QStringLiteral("STAMPAVERBALE");
    servizio.tipo = TipoServizio::Ponte;
    servizio.test = InterruttoreTest::SceltaDatabase;
    servizio.identita = true;
    Destinazione destinazione = RisolviDestinazione(servizio, finestra);
    if (!destinazione.pronta) return false;
    if (g_ModoEsecuzione == QLatin1String("FUNZIONARIO"))
        destinazione.urlServizio = destinazione.urlServizio.chopped(4) + QStringLiteral("F.jsp");
    const QString identita = destinazione.identita;
    destinazione.identita.clear();
    const bool inviata = InviaRichiesta(finestra, destinazione, QueryRataSaldo(identita));
    finestra.mostraAttesa(false);
    PuntatoreNormale();
    kl::DoEvents();
    if (!inviata) return false;
    StatoTrasferimento stato = finestra.statoTrasferimento();
    const QString maiuscola = stato.risposta.toUpper();
    // A PDF may hold "<H" anywhere: only a page or a refusal is refused.
    if (stato.esito && !maiuscola.contains(QLatin1String("ERRORE:")) && !maiuscola.contains(QLatin1String("<HTML>")))
        return true;
    RapportoFallimento(stato.codice, stato.risposta);
    stato.risposta.clear();
    return false;
}

bool percorsoStampa(FinestraVerbalePdf& finestra) {
    const QString comando = percorsoComando();
    if (comando.isEmpty()) return false;
    if (ListerCoda(comando).isEmpty()) {
        kl::MsgBox(QStringLiteral("ATTENZIONE: Per seguire la stampa del verbale di svincolo saldo è necessario il "
                                  "programma lpq, che elenca la coda di stampa e che attualmente non risulta "
                                  "installato o accessibile nel sistema.\r\n\r\nInstallarlo accanto al comando "
                                  "di stampa ") +
                       comando + QStringLiteral(" o sul percorso di ricerca, quindi ritentare la stampa."),
                   kl::vbCritical, QStringLiteral("Programma lpq non individuato!"));
        return false;
    }
    if (g_ModoEsecuzione == QLatin1String("FUNZIONARIO"))
        kl::MsgBox(QStringLiteral("Modalità 'FUNZIONARIO': E' comunque possibile effettuare la stampa per "
                                  "l'operatore ") +
                   g_GrupOpe + QStringLiteral("-") + QString::number(g_Operatore) +
                   QStringLiteral("\r\n e scaricare i dati della rata sulla pratica."));
    finestra.comandiAttivi(false);
    finestra.didascaliaAttesa(QStringLiteral("Richiesta inoltrata. Attendere..."));
    kl::DoEvents();
    if (!richiestaVerbale(finestra)) return false;
    PuntatoreAttesa();
    kl::DoEvents();
    bool stampato = false;
    if (CreaPDF(finestra.rispostaByte()))
        stampato = StampaPDF(comando);
    else
        kl::MsgBox(QStringLiteral("Impossibile effettuare la stampa."), kl::vbCritical, kTitoloStampa);

    finestra.didascaliaAttesa(QStringLiteral("Scarico dati rata di saldo. Attendere..."));
    kl::DoEvents();
    if (!RichiestaRataSaldo(finestra, InterruttoreTest::SceltaDatabase)) {
        finestra.mostraAttesa(false);
        PuntatoreNormale();
        kl::DoEvents();
        return false;
    }
    AcquisisciRataSaldo(finestra);
    return stampato;
}

}  // namespace report_pdf

using namespace report_pdf;

QString AcrobatIsInst() {
    try {
        const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
        if (!lp.isEmpty()) return lp;
        return percorsoManuale();
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Si è verificato il seguente errore: ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("AcrobatIsInst"));
        if (kl::MsgBox(QStringLiteral("Si desidera procedere specificando manualmente il percorso di Acrobat "
                                      "Reader?Se non viene specificato il percorso corretto non è possibile "
                                      "procedere."),
                       kl::vbYesNo) == kl::Answer::Yes)
            return percorsoManuale();
        kl::MsgBox(QStringLiteral("Impossibile effettuare la stampa."));
        return QString();
    }
}

QString TroncaStringaAlNul(QString& testo) {
    for (int i = 0; i < std::min<qsizetype>(testo.size(), 255); ++i)
        if (testo[i] == QChar(u'\0')) {
            testo.truncate(i);
            break;
        }
    return testo;
}

QString ListerCoda(const QString& comandoStampa) {
    const QString accanto = QFileInfo(comandoStampa).dir().filePath(QStringLiteral("lpq"));
    if (!comandoStampa.isEmpty() && QFileInfo(accanto).isExecutable()) return accanto;
    return QStandardPaths::findExecutable(QStringLiteral("lpq"));
}

bool VerificaStampaInCoda(const QString& lister, const QString& stampante, const QString& lavoro) {
    const QString numero = numeroLavoro(lavoro);
    if (lister.isEmpty() || numero.isEmpty()) return false;
    QProcess processo;
    QStringList argomenti;
    if (!stampante.isEmpty()) argomenti << QStringLiteral("-P") << stampante;
    if (esegui(processo, lister, argomenti, kSecondiLister) != EsitoProcesso::Concluso || processo.exitCode() != 0)
        return false;
    // Rank, owner, job number, file names, size: the job is the third column.
    const QStringList righe = QString::fromLocal8Bit(processo.readAllStandardOutput()).split(u'\n');
    for (const QString& riga : righe) {
        const QStringList colonne = riga.split(u' ', Qt::SkipEmptyParts);
        if (colonne.size() > 2 && colonne[2] == numero) return true;
    }
    return false;
}

bool CreaPDF(const QByteArray& documento) {
    cancellaPdf();
    const kl::FileWrite scritto = kl::writeWholeFile(kl::inProgramFolder(kDocumento), documento + "\r\n");
    if (scritto) return true;
    kl::MsgBox(QStringLiteral("Crea PDF - Si è verificato il seguente errore:\r\n\r\n75 - ") + scritto.reason,
               kl::vbCritical, kTitoloAssistenza);
    cancellaPdf();
    return false;
}

bool StampaPDF(const QString& comandoStampa) {
    // The file proposed to print into is the one every print proposes (in
    // the program folder on a machine without a printer).
    kl::PrinterRequest richiesta = RichiestaStampante(QStringLiteral("Verbale di svincolo saldo"));
    richiesta.documentName = kTitoloStampa;
    const kl::PrinterChoice scelta = kl::dialogs().choosePrinter(richiesta);
    if (!scelta.accepted) {
        kl::MsgBox(QStringLiteral("Stampa annullata."), kl::vbInformation, kTitoloStampa);
        cancellaPdf();
        return false;
    }
    if (!scelta.pdfFile.isEmpty()) {
        // Printed to a file: the document is already the PDF to keep. A
        // file that cannot be written is told as every print's file is,
        // with the reason, and the report has not been printed.
        bool scritto = false;
        bool ilDocumento = false;
        try {
            QFile documento(kl::inProgramFolder(kDocumento));
            // The received document chosen as the file to print into: it is
            // the file to keep already, and stays where it is (writing it
            // over itself and then deleting it would leave no file at all).
            std::error_code diverso;
            ilDocumento = std::filesystem::equivalent(QFile::encodeName(scelta.pdfFile).toStdString(),
                                                      QFile::encodeName(documento.fileName()).toStdString(), diverso);
            if (!ilDocumento) {
                if (!documento.open(QIODevice::ReadOnly))
                    kl::throwPrintFileError(scelta.pdfFile, QStringLiteral("il verbale ricevuto non è leggibile"));
                kl::writePrintFile(scelta.pdfFile, documento.readAll());
            }
            scritto = true;
        } catch (const kl::AppError& e) {
            erroreStampa(e.numberAndDescription());
        }
        if (!ilDocumento) cancellaPdf();
        if (scritto) kl::MsgBox(TestoStampaEffettuataNelFile(scelta.pdfFile), kl::vbInformation, kTitoloStampa);
        return scritto;
    }
    // No printer named: the print system's default destination.
    const QString stampante = scelta.printerName;
    attendi(3000);
    const QString lavoro = inviaStampa(comandoStampa, stampante);
    if (lavoro.isNull()) {
        cancellaPdf();
        return false;
    }
    const QString lister = ListerCoda(comandoStampa);
    int totale = 0;
    qint64 inizio = kl::clock().monotonicMs();
    bool confermata = false;
    for (;;) {
        if (VerificaStampaInCoda(lister, stampante, lavoro)) {
            confermata = true;
            break;
        }
        if (kl::clock().monotonicMs() - inizio < kSecondiAttesaStampa * 1000) {
            kl::DoEvents();
            kl::clock().sleep(kPassoAttesaMs);
            continue;
        }
        totale += kSecondiAttesaStampa;
        if (kl::MsgBox(QStringLiteral("Dopo ") + QString::number(totale) +
                           QStringLiteral(" secondi la stampa appare ancora non avviata.\r\nAspettare altri ") +
                           QString::number(kSecondiAttesaStampa) +
                           QStringLiteral(" secondi?\r\n\r\n(NOTA: nonostante questo messaggio, la stampa potrebbe "
                                          "comunque essere stata prodotta: in questo caso cliccare su NO)"),
                       kl::vbYesNo, QStringLiteral("TIME-OUT stampa verbale")) == kl::Answer::No) {
            kl::MsgBox(QStringLiteral("Se la stampa non è stata prodotta, individuare il problema e ritentare."),
                       kl::vbInformation, kTitoloStampa);
            break;
        }
        inizio = kl::clock().monotonicMs();
        kl::DoEvents();
    }
    cancellaPdf();
    if (confermata) kl::MsgBox(QStringLiteral("Stampa effettuata."), kl::vbInformation, kTitoloStampa);
    // Not seen in the queue, the job may still have been printed: the user
    // was told to look.
    return true;
}

bool StampaVerbaleSvincoloSaldoPDF(FinestraVerbalePdf& finestra) {
    bool esito = false;
    try {
        esito = percorsoStampa(finestra);
    } catch (const kl::AppError&) {
        kl::MsgBox(QStringLiteral("Si è verificata una anomalia in fase di stampa del Verbale di Svincolo Saldo.\r\nE' "
                                  "possibile ritentare l'operazione nella stessa modalità o in quella alternativa.\r\n"
                                  "Se il problema persiste contattare l'assistenza riportando questo messaggio."),
                   kl::vbInformation, QStringLiteral("Stampa Verbale Svincolo Saldo (PDF)"));
        esito = false;
    }
    finestra.comandiAttivi(true);
    finestra.mostraAttesa(false);
    PuntatoreNormale();
    kl::DoEvents();
    return esito;
}
