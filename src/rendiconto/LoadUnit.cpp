#include "rendiconto/LoadUnit.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/Processes.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ProgramPath.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/FinalReportWindow.h"
#include "rendiconto/RendLoadContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rendiconto {

QString fileProgramma(const QString& nome) { return kl::programpath::inFolder(kl::programFolder(), nome); }

namespace {

const QString kTitolo = QStringLiteral("CARICATX1 RENDICONTO");
const QString kGiaTrasmessa = QStringLiteral("La pratica è già stata trasmessa.");

QStringList mancanti(const QStringList& richiesti) {
    QStringList assenti;
    for (const QString& nome : richiesti)
        if (!QFileInfo(fileProgramma(nome)).isFile()) assenti << nome;
    return assenti;
}

void sposta(const QList<Spostamento>& spostamenti) {
    for (const Spostamento& s : spostamenti) SpostaFile(fileProgramma(s.file), kl::inProgramFolder(s.destinazione));
}

void rimuovi(const QString& percorso) {
    if (QFile::exists(percorso) && !QFile::remove(percorso)) kl::raiseError(kl::err::PermissionDenied, percorso);
}

// Opens g_dbKL5500 again when it is closed at the end of a scope, whatever
// ended it: the program never goes on without its database.
class RiaperturaGarantita {
public:
    RiaperturaGarantita(QString percorso, kl::OpenOptions opzioni)
        : percorso_(std::move(percorso)), opzioni_(std::move(opzioni)) {}
    ~RiaperturaGarantita() {
        if (g_dbKL5500 && g_dbKL5500->isOpen()) return;
        try {
            riapri();
        } catch (...) {
            // The error on its way out is the one to report.
        }
    }
    void riapri() { g_dbKL5500 = kl::Database::open(percorso_, opzioni_); }

private:
    QString percorso_;
    kl::OpenOptions opzioni_;
};

void messaggioFallimento(const QString& errore) {
    if (errore == kGiaTrasmessa) {
        kl::MsgBox(kGiaTrasmessa, kl::vbInformation, kTitolo);
        return;
    }
    kl::MsgBox(QStringLiteral("L' aggiornamento della base dati non è andato a buon fine, verrà ripristinata la "
                              "situazione iniziale. Contattare il servizio di assistenza V.M.T. riportando questo "
                              "messaggio: ") +
                   errore + QStringLiteral(" - 0"),
               kl::vbCritical, kTitolo);
}

// The steps in one transaction; true when it was committed.
bool eseguiPassi(const UnitaCaricamento& unita, ContestoCaricamentoRend& contesto, const QString& copia) {
    kl::Transaction transazione(*g_dbKL5500);
    bool caricato = false;
    try {
        caricato = unita.passi(contesto);
    } catch (const kl::AppError& e) {
        contesto.ErroreCaricamento = unita.nome + QStringLiteral(" - ") + e.numberAndDescription();
    } catch (const kl::ProgramEnded&) {
        transazione.rollback();
        QFile::remove(copia);
        throw;
    } catch (const std::exception& e) {
        contesto.ErroreCaricamento = unita.nome + QStringLiteral(" - 0 - ") + QString::fromLocal8Bit(e.what());
    }
    if (caricato)
        transazione.commit();
    else
        transazione.rollback();
    return caricato;
}

}  // namespace

bool caricaInUnita(FinestraRendiconti& finestra, const UnitaCaricamento& unita) {
    const QStringList assenti = mancanti(unita.richiesti);
    if (!assenti.isEmpty()) {
        kl::MsgBox(QStringLiteral("Impossibile caricare i dati scaricati: non sono presenti i file ") +
                       assenti.join(QStringLiteral(", ")) + u'.',
                   kl::vbCritical, kTitolo);
        return false;
    }
    finestra.impostaInfo(QStringLiteral("Caricamento BaseDati in corso, attendere prego ..."));

    const QString percorso = g_dbKL5500->name();
    const QString copia = fileProgramma(QStringLiteral("kl5500.ren"));
    RiaperturaGarantita riapertura(percorso, g_dbKL5500->options());
    g_dbKL5500->close();
    kl::copyDatabase(percorso, copia);
    riapertura.riapri();

    ContestoCaricamentoRend& contesto = finestra.caricamento();
    if (eseguiPassi(unita, contesto, copia)) {
        sposta(unita.dopoSuccesso);
        rimuovi(copia);
        return true;
    }

    messaggioFallimento(contesto.ErroreCaricamento);
    g_dbKL5500->close();
    const QString scartato = kl::inProgramFolder(QStringLiteral("BAD\\kl5500.bad"));
    QDir().mkpath(QFileInfo(scartato).absolutePath());
    // Renames: the copy goes back however little room the disk has left.
    kl::setAsideAndRestore(copia, percorso, scartato);
    sposta(unita.dopoFallimento);
    riapertura.riapri();
    return false;
}

}  // namespace rendiconto
