#include "services/DossierLoadDriver.h"

#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/Processes.h"
#include "core/SplashScreenClose.h"
#include "core/cFileINI.h"
#include "maintenance/ApprovedExpenseReload.h"
#include "maintenance/DownloadControlLine.h"
#include "platform/base/AppError.h"
#include "platform/base/ProgramPath.h"
#include "platform/db/ChangeCounter.h"
#include "platform/db/CommitMark.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "services/Apprenticeship2005Check.h"
#include "services/ApprovedExpenseLoader.h"
#include "services/ClientCompanyLoader.h"
#include "services/CourseLoader.h"
#include "services/CupCodeLoader.h"
#include "services/LoaderWindow.h"
#include "services/OperatorLoaders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char* const kFileDossier[] = {"kl_oper", "kl_compo", "kl_corsi", "kl_spese", "kl_AziendeCorsi", "kl_CodiceCUP"};
const QString kRibaltamenti = QStringLiteral("kl_ribaltAPP");

QString fileDelCaricamento(const QString& nome) { return kl::programpath::inFolder(kl::programFolder(), nome); }

QString copiaDelCaricamento() { return fileDelCaricamento(QStringLiteral("Kl5500.old")); }

// Who the load's commit is marked as (kl::db::markCommits): a start that
// finds Kl5500.old knows from the mark whether the load it was taken for
// committed, and whether it was a first installation's.
const QString kMarcaCaricamento = QStringLiteral("CaricaPraticaScaricata");
const QString kMarcaPrimaInstallazione = QStringLiteral("CaricaPraticaScaricata-PrimaInstallazione");

QString marca(CaricamentoPratica tipo) {
    return tipo == CaricamentoPratica::PrimaInstallazione ? kMarcaPrimaInstallazione : kMarcaCaricamento;
}

// The load's commit carries the mark, with the change counter the database
// had when Kl5500.old was taken; the commits after it do not.
class CommitDelCaricamento {
public:
    CommitDelCaricamento(const QString& percorso, CaricamentoPratica tipo) : percorso_(percorso) {
        if (const std::optional<quint32> contatore = kl::db::committedChangeCounter(percorso_))
            kl::db::markCommits(percorso_, marca(tipo), *contatore);
    }
    ~CommitDelCaricamento() { kl::db::stopMarkingCommits(percorso_); }
    CommitDelCaricamento(const CommitDelCaricamento&) = delete;
    CommitDelCaricamento& operator=(const CommitDelCaricamento&) = delete;

private:
    QString percorso_;
};

// Which load the last marked commit of the database `percorso` is, when it
// is the load that took the copy `copia`. What cannot be read tells nothing.
std::optional<CaricamentoPratica> caricamentoConfermato(const QString& percorso, const QString& copia) {
    try {
        const std::optional<kl::db::CommitMark> letta = kl::db::lastCommitMark(percorso);
        const std::optional<quint32> contatore = kl::db::committedChangeCounter(copia);
        if (!letta || !contatore || letta->fromCounter != *contatore) return std::nullopt;
        for (const CaricamentoPratica tipo :
             {CaricamentoPratica::Aggiornamento, CaricamentoPratica::PrimaInstallazione})
            if (letta->owner == marca(tipo)) return tipo;
        return std::nullopt;
    } catch (const kl::AppError&) {
        return std::nullopt;
    }
}

void spostaFileDossier(const QString& cartella, const QString& estensione) {
    for (const char* nome : kFileDossier) {
        const QString base = QLatin1String(nome);
        SpostaFile(fileDelCaricamento(base + QStringLiteral(".txt")),
                   kl::inProgramFolder(cartella + QStringLiteral("\\") + base + estensione));
    }
}

// The seven steps in order; false at the first that fails.
bool eseguiPassi(FinestraCaricamento& f) {
    const auto file = [](const char* nome) { return fileDelCaricamento(QLatin1String(nome)); };
    return AggOperatore(f, file("kl_oper.txt"), QStringLiteral("Operatore")) &&
           AggComponenti(f, file("kl_compo.txt"), QStringLiteral("Componenti")) &&
           AggCorsi(f, file("kl_corsi.txt"), QStringLiteral("Corsi")) && CaricaTempSpeseNew() &&
           AggSpese(f, file("kl_spese.txt"), QStringLiteral("Corsi_Spese_Approvate")) &&
           AggAziendeCorsi(f, file("kl_AziendeCorsi.txt"), QStringLiteral("AziendeCorsi")) &&
           AggCodiceCUP(f, file("kl_CodiceCUP.txt"), QStringLiteral("Corsi"));
}

void rimuoviCopia() {
    const QString copia = copiaDelCaricamento();
    if (QFileInfo::exists(copia) && !QFile::remove(copia)) kl::raiseError(kl::err::PermissionDenied, copia);
}

// The end of a committed load: the files filed into CAR (those already
// there passed over), the 13-2005 check, the copy deleted. A first
// installation's copy stays until the installation has ended
// (ConcludiPrimaInstallazione): while it is there, a start carries the
// installation on.
void archiviaCaricamento(FinestraCaricamento& finestra, CaricamentoPratica tipo) {
    spostaFileDossier(QStringLiteral("CAR"), QStringLiteral(".car"));
    VerificaPraticheApprendistato2005(finestra, kRibaltamenti + QStringLiteral(".txt"));
    SpostaFile(fileDelCaricamento(kRibaltamenti + QStringLiteral(".txt")),
               kl::inProgramFolder(QStringLiteral("CAR\\") + kRibaltamenti + QStringLiteral(".car")));
    if (tipo == CaricamentoPratica::Aggiornamento) rimuoviCopia();
}

void variazioniSpese() {
    g_NumPraticaScaricata = LeggiFileControlloScarico(fileDelCaricamento(QStringLiteral("kl_corsi.txt")));
    const QString n = g_NumPraticaScaricata;
    if (EsisteSpesaNonPiuPrevista(n).isEmpty()) return;
    kl::MsgBox(righeMessaggio(
                   {QStringLiteral("Per la pratica ") + n + QStringLiteral(" la situazione delle spese è variata."),
                    QStringLiteral("Verrà ora verificato se è possibile correggere la situazione in modo "
                                   "automatico."),
                    QStringLiteral("(La presenza di DPS trasmesse rende impossibile tale aggiornamento)."),
                    QStringLiteral("In caso di dubbi o anomalie è preferibile contattare l'assistenza "
                                   "tecnica.")}),
               kl::vbInformation, QStringLiteral("Controllo variazioni spesa"));
    kl::MsgBox(righeMessaggio({QStringLiteral("Nella cartella ") + QDir::toNativeSeparators(kl::programFolder()),
                               QStringLiteral("è stato creato il file VariazioniSpese.txt"),
                               QStringLiteral("contenente l'elenco delle spese non più previste.")}),
               kl::vbInformation, QStringLiteral("Elenco spese da rimuovere."));
    if (!VerificaRevisoreRichiesto(n).isEmpty()) return;
    const kl::Answer risposta =
        kl::MsgBox(righeMessaggio({QStringLiteral("E' possibile rimuovere automaticamente la spesa non più prevista."),
                                   QStringLiteral("Dovranno essere rimosse anche le eventuali dichiarazioni di spesa "
                                                  "inserite."),
                                   QStringLiteral("Procedere alla rimozione?"),
                                   QStringLiteral("(Rispondendo 'NO' questa opzione sarà nuovamente disponibile "
                                                  "riscaricando la pratica)")}),
                   kl::vbYesNo, QStringLiteral("Cancellazione spese non più presenti."));
    if (risposta == kl::Answer::Yes) {
        CancellaSpeseNonPiuPreviste(n);
        return;
    }
    kl::MsgBox(righeMessaggio({QStringLiteral("Si è scelto di non rimuovere la spesa variata,"),
                               QStringLiteral("non sarà possibile procedere ad alcun invio di dati."),
                               QStringLiteral("E' opportuno contattare il proprio referente regionale/provinciale "),
                               QStringLiteral("per verificare le avvenute variazioni.")}),
               kl::vbInformation, QStringLiteral("Variazioni nelle spese approvate"));
}

void esitoCorsi(const FinestraCaricamento& f) {
    const QString titolo = QStringLiteral("Caricamento Pratica");
    if (f.PraticaGiaTrasmessa) {
        kl::MsgBox(QStringLiteral("La pratica caricata è già stata rendicontata e trasmessa. Nessuna modifica ai dati "
                                  "di dichiarazione/rendiconto è stata apportata."),
                   kl::vbInformation, titolo);
        return;
    }
    if (f.RendicontoGiaCompilato)
        kl::MsgBox(QStringLiteral("Per uno o più corsi della pratica appena caricata era già stata compilata la "
                                  "Sez.1 di Rendiconto.") +
                       kACapo +
                       QStringLiteral("I dati di rendiconto inseriti non sono stati cancellati, ma sarà necessario "
                                      "riconfermarli"),
                   kl::vbInformation, titolo);
    if (f.RiconosciutoGiaCompilato)
        kl::MsgBox(QStringLiteral("Per uno o più corsi della pratica appena caricata era già stata compilata la "
                                  "Sez.1 di Riconosciuto.") +
                       kACapo +
                       QStringLiteral("I dati di riconosciuto inseriti non sono stati cancellati, ma sarà necessario "
                                      "riconfermarli"),
                   kl::vbInformation, titolo);
}

}  // namespace

void RiapriBaseDatiKL5500() {
    cFileINI impostazioni = g_cFileINI;
    impostazioni.setSezione(QStringLiteral("BaseDati"));
    const QString password = impostazioni.Leggi(QStringLiteral("Password"), QString());
    const QString percorso = g_PathMdb.isEmpty() ? kl::inProgramFolder(QStringLiteral("KL5500.mdb")) : g_PathMdb;
    g_dbKL5500 = kl::Database::open(percorso, kl::OpenOptions::exclusiveWith(password));
}

bool CaricaPraticaScaricata(FinestraCaricamento& finestra, CaricamentoPratica tipo) {
    const QString percorso = g_dbKL5500->name();
    const kl::OpenOptions opzioni = g_dbKL5500->options();
    const QString copia = copiaDelCaricamento();
    g_dbKL5500->close();
    try {
        kl::copyDatabase(percorso, copia);
    } catch (...) {
        g_dbKL5500 = kl::Database::open(percorso, opzioni);
        throw;
    }
    g_dbKL5500 = kl::Database::open(percorso, opzioni);

    bool caricato = false;
    {
        const CommitDelCaricamento marcati(percorso, tipo);
        kl::Transaction transazione(*g_dbKL5500);
        try {
            ImpostaBarraCaricamento(finestra, QStringLiteral("InstallaAggiorna"));
            finestra.RendicontoGiaCompilato = false;
            finestra.RiconosciutoGiaCompilato = false;
            caricato = eseguiPassi(finestra);
        } catch (const kl::AppError& e) {
            if (finestra.ErroreCaricamento.isEmpty())
                finestra.ErroreCaricamento = QStringLiteral("CaricaPraticaScaricata - ") + e.numberAndDescription();
            caricato = false;
        }
        if (caricato)
            transazione.commit();
        else
            transazione.rollback();
    }

    if (caricato) {
        variazioniSpese();
        archiviaCaricamento(finestra, tipo);
        g_dbKL5500->close();
        esitoCorsi(finestra);
        return true;
    }

    ChiudiSplashScreen();
    kl::MsgBox(QStringLiteral("L' aggiornamento della base dati non è andato a buon fine, verrà ripristinata la "
                              "situazione iniziale. Contattare il servizio di assistenza V.M.T. riportando questo "
                              "messaggio: ") +
                   finestra.ErroreCaricamento,
               kl::vbCritical, QStringLiteral("DICHIARAZIONE DI SPESA"));
    g_dbKL5500->close();
    const QString scartato = kl::inProgramFolder(QStringLiteral("BAD\\kl5500.bad"));
    QDir().mkpath(QFileInfo(scartato).absolutePath());
    // Renames: the copy goes back however little room the disk has left.
    kl::setAsideAndRestore(copia, percorso, scartato);
    spostaFileDossier(QStringLiteral("BAD"), QStringLiteral(".bad"));
    return false;
}

std::optional<CaricamentoPratica> ProseguiCaricamentoInterrotto(FinestraCaricamento& finestra) {
    const QString copia = copiaDelCaricamento();
    if (!QFileInfo::exists(copia)) return std::nullopt;
    const QString percorso = g_dbKL5500->name();
    const kl::OpenOptions opzioni = g_dbKL5500->options();
    g_dbKL5500->close();
    const std::optional<CaricamentoPratica> confermato = caricamentoConfermato(percorso, copia);
    g_dbKL5500 = kl::Database::open(percorso, opzioni);
    if (!confermato) return std::nullopt;
    // The files are filed after the expenses' check: while the first is
    // still there the check had not ended.
    if (QFileInfo::exists(fileDelCaricamento(QLatin1String(kFileDossier[0]) + QStringLiteral(".txt"))))
        variazioniSpese();
    archiviaCaricamento(finestra, *confermato);
    return confermato;
}

void ConcludiPrimaInstallazione() { rimuoviCopia(); }
