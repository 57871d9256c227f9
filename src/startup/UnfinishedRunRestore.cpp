#include "startup/UnfinishedRunRestore.h"

#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/cFileINI.h"
#include "maintenance/DatabaseBackups.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/ProgramPath.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileHold.h"
#include "platform/db/KilledCopies.h"
#include "platform/sys/LocalPath.h"
#include "platform/ui/Dialogs.h"
#include "startup/UnfinishedRunChoice.h"
#include "startup/UnfinishedRunQuestions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace {

// The receipts database KL5500.ini names, as the program reaches it.
QString ricevuteImpostate() {
    cFileINI ini = g_cFileINI;
    ini.setSezione(QStringLiteral("DATABASE ESTERNI"));
    const QString percorso = ini.Leggi(QStringLiteral("MDB_VX7310"), QString());
    return percorso.isEmpty() ? QString() : kl::localPath(percorso);
}

// The two kinds of database file: each is told by the password the program
// opens it with and by a table only that kind has.
enum class TipoBaseDati { Locale, Ricevute };

QString passwordDi(TipoBaseDati tipo) {
    if (tipo == TipoBaseDati::Ricevute) return PasswordVX7310();
    cFileINI ini = g_cFileINI;
    ini.setSezione(QStringLiteral("BaseDati"));
    return ini.Leggi(QStringLiteral("Password"), QString());
}

bool haLaTabella(kl::Database& db, const QString& tabella) { return db.tableDefs().contains(tabella); }

// Empty when `copia` can be put back as the database of kind `tipo`: the
// layer copies it whole (the check a restore makes: nothing cut short or
// damaged), and the copy opens with that database's password and holds that
// kind's table and not the other's. Otherwise why not. The trial copy goes
// into `prove`; `copia` itself is only read.
QString copiaUtilizzabile(const QString& copia, TipoBaseDati tipo, const QString& prove) {
    const QString diTipo = tipo == TipoBaseDati::Ricevute ? QStringLiteral("della base dati di VX7310")
                                                          : QStringLiteral("della base dati locale");
    const QString altroTipo = QStringLiteral("la copia ") + copia + QStringLiteral(" non è una copia ") + diTipo;
    const QString prova = prove + QStringLiteral("/prova.mdb");
    try {
        kl::copyDatabase(copia, prova);
    } catch (const kl::AppError& e) {
        // No room for the trial says nothing of the copy.
        if (e.number() == kl::dberr::DiskFull) throw;
        return QStringLiteral("la copia ") + copia + QStringLiteral(" non è utilizzabile (") +
               e.numberAndDescription() + QLatin1Char(')');
    }
    try {
        kl::OpenOptions sola;
        sola.readOnly = true;
        sola.password = passwordDi(tipo);
        const auto db = kl::Database::open(prova, sola);
        const bool ricevute = haLaTabella(*db, QStringLiteral("ElencoGiustif"));
        const bool locale = haLaTabella(*db, QStringLiteral("Spese_Sostenute"));
        db->close();
        QFile::remove(prova);
        if (tipo == TipoBaseDati::Ricevute ? !ricevute || locale : !locale || ricevute) return altroTipo;
        return QString();
    } catch (const kl::AppError& e) {
        QFile::remove(prova);
        if (e.number() == kl::dberr::InvalidPassword) return altroTipo;
        return QStringLiteral("la copia ") + copia + QStringLiteral(" non è utilizzabile (") +
               e.numberAndDescription() + QLatin1Char(')');
    }
}

// A copy that could not be put back, or the receipts database that could not
// be read: the program ends and the next start tries again. `stato`, when
// given, says which file is already back.
[[noreturn]] void ripristinoNonRiuscito(const RegistroCorsa& r, const QString& base, const kl::AppError& e,
                                        const QString& stato = QString()) {
    kl::logError(e, QStringLiteral("RipristinaCorsaNonTerminata"));
    QStringList righe{CorsaNonTerminata(r) + QLatin1Char('.'),
                      QStringLiteral("Il ripristino delle basi dati dalle copie non è riuscito:"),
                      base + QStringLiteral(": ") + e.numberAndDescription()};
    if (!stato.isEmpty()) righe << stato;
    righe << QStringLiteral("Le copie di backup sono contenute nei seguenti file.") << CopieDellaCorsa(r)
          << (e.number() == kl::dberr::DiskFull
                  ? QStringLiteral("Il programma verrà chiuso: il ripristino verrà ritentato al prossimo avvio. Le "
                                   "copie non sono state modificate: liberare spazio sul disco che contiene le basi "
                                   "dati prima di riavviare il programma.")
                  : QStringLiteral("Il programma verrà chiuso: il ripristino verrà ritentato al prossimo avvio. Se "
                                   "la base dati è in uso su un'altra postazione, chiudere lì KL5500 e VX7310 prima "
                                   "di riavviare il programma."))
          << QStringLiteral("Se il problema persiste contattare l'assistenza tecnica riportando questo messaggio.");
    kl::MsgBox(righeMessaggio(righe), kl::vbCritical, TitoloRipristino());
    kl::EndProgram();
}

// What killed writes leave: the trial copies' folders of starts that were
// killed while checking, and the half-made copies (with their locks) and
// whole-file writes (a temporary record among them) of the program folder
// and of the receipts database's folder.
void rimuoviResiduiInterrotti() {
    QDir cartella(kl::programFolder());
    for (const QString& nome :
         cartella.entryList({QStringLiteral("KL5500-VerificaCopie-??????")}, QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(cartella.filePath(nome)).removeRecursively();
    kl::db::removeKilledCopies(kl::programFolder());
    const QString ricevute = ricevuteImpostate();
    if (!ricevute.isEmpty() && QFileInfo(QFileInfo(ricevute).absolutePath()).canonicalFilePath() !=
                                   QFileInfo(kl::programFolder()).canonicalFilePath())
        kl::db::removeKilledCopies(QFileInfo(ricevute).absolutePath());
}

// Where a live receipts database SQLite cannot read is kept.
QString accantonata(const RegistroCorsa& r) {
    return kl::programFolder() + QStringLiteral("/BAD/") + QFileInfo(r.vx7310).completeBaseName() + QLatin1Char('_') +
           DataOraPerNomeFile() + QStringLiteral(".bad");
}

// Both copies put back, the receipts database first: it is the one
// another workstation may hold, and then nothing has been put back yet. A
// crash in between leaves the receipts database equal to its copy, which the
// next start knows as this restore's own work and carries on from.
void ripristinaEntrambe(const RegistroCorsa& r, const QString& accantona, kl::db::FileHold& presa,
                        bool ricevute = true) {
    if (ricevute) {
        try {
            if (!accantona.isEmpty()) {
                QDir().mkpath(QFileInfo(accantona).absolutePath());
                presa.setAside(accantona);
            }
            presa.replaceWithCopyOf(r.copiaVX7310);
        } catch (const kl::AppError& e) {
            ripristinoNonRiuscito(r, r.vx7310, e);
        }
        // The record follows the receipts database's counter, which went
        // back with it, and says the file is back: a start after a failure
        // from here on keeps the copy out of any commit of others to the file
        // put back, and puts back the local copy still to go. Should the
        // record not be written, the file is still its copy until somebody
        // commits to it, and the local database is put back all the same.
        try {
            RegistraRicevuteRipristinate(r);
        } catch (const kl::AppError& e) {
            kl::logError(e, QStringLiteral("RipristinaCorsaNonTerminata"));
        }
    }
    presa.release();
    // A run of the receipts database alone has no local copy.
    if (r.copiaKL5500.isEmpty()) return;
    try {
        kl::restoreDatabase(r.copiaKL5500, r.kl5500);
    } catch (const kl::AppError& e) {
        ripristinoNonRiuscito(r, r.kl5500, e,
                              QStringLiteral("La base dati di VX7310 ") + r.vx7310 +
                                  QStringLiteral(" è stata ripristinata dalla copia; la base dati locale ") + r.kl5500 +
                                  QStringLiteral(" no."));
    }
}

// The run had ended, and a crash came before its last box: told now, and the
// record goes. Nothing is replaced.
void terminataPrimaDellAvviso(const RegistroCorsa& r) {
    kl::MsgBox(righeMessaggio({TerminataCorsa(r, true) + QStringLiteral(": le basi dati contengono i dati "
                                                                        "dell'operazione."),
                               QStringLiteral("Il programma era stato chiuso prima che l'esito venisse comunicato.")}),
               kl::vbInformation, TitoloRipristino());
    RimuoviRegistroCorsa();
}

}  // namespace

void RipristinaCorsaNonTerminata() {
    rimuoviResiduiInterrotti();
    const QString percorso = FileRegistroCorsa();
    const QFileInfo file(percorso);
    if (!file.exists() && !file.isSymLink()) return;

    QString perche;
    std::optional<RegistroCorsa> registro;
    QFile lettura(percorso);
    if (file.isSymLink() || !file.isFile())
        perche = QStringLiteral("non è un file");
    else if (file.size() > kMassimoRegistroCorsa)
        perche = QStringLiteral("il file è troppo grande");
    else if (!lettura.open(QIODevice::ReadOnly))
        perche = QStringLiteral("il file non può essere letto");
    else
        registro = LeggiRegistroCorsa(lettura.read(kMassimoRegistroCorsa + 1), &perche);
    lettura.close();
    QStringList mancanti;
    if (registro)
        perche = ControllaRegistroCorsa(*registro, kl::programFolder(),
                                        kl::programpath::inFolder(kl::programFolder(), QStringLiteral("KL5500.mdb")),
                                        ricevuteImpostate(), &mancanti);
    if (!registro || !perche.isEmpty()) {
        RegistroNonUsato(percorso, perche);
        return;
    }
    const RegistroCorsa& r = *registro;
    if (r.stato == StatoCorsa::Terminata) {
        terminataPrimaDellAvviso(r);
        return;
    }
    // A copy that is not there (removed by hand, its folder moved) cannot be
    // put back: the user keeps the databases as they are, or leaves the
    // choice to a start that finds the copy again.
    if (!mancanti.isEmpty()) {
        QStringList righe{CorsaNonTerminata(r) +
                          QStringLiteral(", ma le basi dati non possono essere ripristinate "
                                         "dalle copie: ") +
                          (mancanti.size() == 1 ? QStringLiteral("non è stato trovato il file")
                                                : QStringLiteral("non sono stati trovati i file"))};
        righe << mancanti << QStringLiteral("Le basi dati non sono state modificate.");
        if (ChiediComeProcedere(r, righe, false, mancanti) == SceltaUtente::LasciaComeSono) RimuoviRegistroCorsa();
        return;
    }

    // Both copies are looked at before either file is replaced: a pair half
    // put back is worse than the pair as the run left it.
    {
        const QTemporaryDir prove(kl::inProgramFolder(QStringLiteral("KL5500-VerificaCopie-XXXXXX")));
        for (const auto& [copia, tipo] :
             {std::pair{r.copiaVX7310, TipoBaseDati::Ricevute}, std::pair{r.copiaKL5500, TipoBaseDati::Locale}}) {
            if (copia.isEmpty()) continue;
            QString inutilizzabile;
            try {
                inutilizzabile = prove.isValid() ? copiaUtilizzabile(copia, tipo, prove.path())
                                                 : QStringLiteral("la cartella ") + kl::programFolder() +
                                                       QStringLiteral(" non consente di verificare le copie");
            } catch (const kl::AppError& e) {
                ripristinoNonRiuscito(r, copia, e);
            }
            if (inutilizzabile.isEmpty()) continue;
            if (ChiediComeProcedere(r,
                                    {CorsaNonTerminata(r) +
                                         QStringLiteral(", ma le basi dati non possono essere ripristinate "
                                                        "dalle copie: ") +
                                         inutilizzabile + QLatin1Char('.'),
                                     QStringLiteral("Le basi dati non sono state modificate.")},
                                    false) == SceltaUtente::LasciaComeSono)
                RimuoviRegistroCorsa();
            return;
        }
    }

    // Other workstations may have opened the receipts database since the
    // crash and committed their own work: the copy never goes over it.
    // The file is held from before its state is read until its copy is
    // back and the record follows it, so that nobody commits in between; a
    // file that another workstation has open is only looked at, and cannot
    // be put back.
    std::optional<kl::db::FileHold> presa;
    StatoRicevute stato = StatoRicevute::Cambiata;
    try {
        presa.emplace(r.vx7310, kl::db::FileHold::WhenRefused::OnlyLook);
        stato = StatoDelleRicevute(r, *presa);
    } catch (const kl::AppError& e) {
        ripristinoNonRiuscito(r, r.vx7310, e);
    }
    QString accantona;
    bool ricevute = true;
    bool scelta = false;  // both copies put back by the user's choice
    const FormaRegistro forma = r.stato == StatoCorsa::RicevuteRipristinate ? FormaRegistro::RicevuteGiaRipristinate
                                : r.contatoreVX7310                         ? FormaRegistro::ConContatore
                                                                            : FormaRegistro::SenzaContatore;
    switch (SceltaDellAvvio(forma, stato)) {
    case SceltaAvvio::ChiediComeProcedere:
    case SceltaAvvio::ChiediSenzaContatore: {
        // The file stays held while the user reads: what the box says of it
        // is what a restore would put aside.
        const QStringList perche =
            forma == FormaRegistro::SenzaContatore
                ? QStringList{CorsaNonTerminata(r) + QStringLiteral(", ma il file"),
                              FileRegistroCorsa(),
                              QStringLiteral("è stato scritto da una versione precedente del programma, che non vi "
                                             "annotava lo stato della base dati di VX7310"),
                              r.vx7310,
                              QStringLiteral("dopo l'ultima modifica dell'operazione: non è possibile stabilire se "
                                             "altre postazioni l'hanno modificata dopo l'interruzione."),
                              QStringLiteral("Le basi dati non sono state modificate.")}
                : QStringList{CorsaNonTerminata(r) + QStringLiteral(", ma la base dati di VX7310"), r.vx7310,
                              QStringLiteral("è stata modificata dopo l'interruzione, probabilmente da un'altra "
                                             "postazione, dopo le modifiche dell'operazione: le basi dati non sono "
                                             "state ripristinate dalle copie senza chiedere, per non perdere quelle "
                                             "modifiche.")};
        const SceltaUtente risposta = ChiediComeProcedere(r, perche, true);
        if (risposta != SceltaUtente::RipristinaEntrambe) {
            presa->release();
            if (risposta == SceltaUtente::LasciaComeSono) RimuoviRegistroCorsa();
            return;
        }
        accantona = accantonata(r);
        scelta = true;
        break;
    }
    case SceltaAvvio::TerminataNeiFile:
        // The run's last commit is in the files: its end is told, as for a
        // record that says it had ended, and others' work is kept.
        presa->release();
        terminataPrimaDellAvviso(r);
        return;
    case SceltaAvvio::AccantonaERipristinaEntrambe: accantona = accantonata(r); break;
    case SceltaAvvio::RipristinaSoloLocale: ricevute = false; break;
    case SceltaAvvio::RipristinaEntrambe: break;
    }
    ripristinaEntrambe(r, accantona, *presa, ricevute);
    // Told before the record goes: a crash while the box is up tells it
    // again at the next start (both files are the copies by then).
    QStringList righe;
    if (ricevute) {
        righe << CorsaNonTerminata(r) +
                     (r.copiaKL5500.isEmpty()
                          ? QStringLiteral(": la base dati di VX7310 è stata ripristinata dalla copia")
                          : QStringLiteral(": le basi dati sono state ripristinate dalle copie"))
              << CopieDellaCorsa(r);
    } else if (r.stato == StatoCorsa::RicevuteRipristinate) {
        righe << CorsaNonTerminata(r) + QStringLiteral(": la base dati di VX7310") << r.vx7310
              << QStringLiteral("era già stata ripristinata dalla copia") << r.copiaVX7310
              << QStringLiteral(
                     "ed è stata modificata dopo, probabilmente da un'altra postazione: quelle modifiche "
                     "sono state conservate.");
        if (!r.copiaKL5500.isEmpty())
            righe << QStringLiteral("La base dati locale è stata ripristinata dalla copia") << r.copiaKL5500;
    } else {
        righe << CorsaNonTerminata(r) + QStringLiteral(": la base dati di VX7310") << r.vx7310
              << QStringLiteral(
                     "non contiene modifiche dell'operazione ed è stata modificata dopo l'interruzione, "
                     "probabilmente da un'altra postazione: quelle modifiche sono state conservate.");
        if (!r.copiaKL5500.isEmpty())
            righe << QStringLiteral("La base dati locale è stata ripristinata dalla copia") << r.copiaKL5500;
    }
    if (!accantona.isEmpty())
        righe << (scelta ? QStringLiteral("La base dati di VX7310 trovata all'avvio, con le modifiche fatte dopo "
                                          "l'interruzione, è stata conservata nel file")
                         : QStringLiteral("La base dati di VX7310 trovata all'avvio non era leggibile: è stata "
                                          "conservata nel file"))
              << accantona;
    righe << DopoIlRipristino(r.corsa);
    kl::MsgBox(righeMessaggio(righe), kl::vbInformation, TitoloRipristino());
    RimuoviRegistroCorsa();
}
