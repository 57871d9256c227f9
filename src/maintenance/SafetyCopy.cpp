#include "maintenance/SafetyCopy.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

namespace {

void chiudi() {
    if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
}

void riapri() {
    if (g_dbKL5500 && !g_dbKL5500->isOpen()) g_dbKL5500->reopen();
}

QString testoErrore(const QString& nome, const kl::AppError& e) {
    return nome + QStringLiteral(" - ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description();
}

// After a failure: the handle is opened again; a program without it cannot
// go on, so a reopening that fails too is told and ends the program.
void riapriDopoErrore(const QString& nome, const QString& titolo) {
    try {
        riapri();
    } catch (const kl::AppError& e) {
        kl::MsgBox(righeMessaggio({testoErrore(nome, e),
                                   QStringLiteral("Impossibile riaprire la base dati: il programma verrà chiuso.")}),
                   kl::vbCritical, titolo);
        kl::EndProgram();
    }
}

}  // namespace

QString FileCopiaDiSicurezza(const QString& percorso, const CopiaDiSicurezza& copia) {
    return percorso + copia.suffisso;
}

bool Crea_DB_Backup(const QString& percorso, const CopiaDiSicurezza& copia) {
    const QString nome = QStringLiteral("Crea_DB_Backup");
    try {
        // With no transaction open the file already holds every commit of
        // the handle (no -wal, the journal gone at each commit): the copy
        // reads it with the handle kept open, and so with its exclusive lock
        // kept, leaving no moment in which another program could open the
        // file. Inside a transaction the handle is closed first, as it must
        // be for the copy to be the committed file alone.
        if (g_dbKL5500 && g_dbKL5500->inTransaction()) chiudi();
        // The copy is written under a temporary name and renamed over an
        // earlier one: a failure leaves no half-written copy.
        kl::copyDatabase(percorso, FileCopiaDiSicurezza(percorso, copia));
        riapri();
        return true;
    } catch (const kl::AppError& e) {
        kl::MsgBox(testoErrore(nome, e), kl::vbCritical, copia.titoloCopia);
        riapriDopoErrore(nome, copia.titoloCopia);
        return false;
    }
}

bool Ripristina_DB_Backup(const QString& percorso, const CopiaDiSicurezza& copia) {
    try {
        chiudi();
        const QString file = FileCopiaDiSicurezza(percorso, copia);
        if (!QFile::exists(file)) kl::raiseError(kl::err::FileNotFound);
        // Through a temporary name: the database is never missing.
        kl::restoreDatabase(file, percorso);
        QFile::remove(file);
        riapri();
        return true;
    } catch (const kl::AppError& e) {
        kl::MsgBox(testoErrore(copia.nomeRipristino, e), kl::vbCritical, copia.titoloRipristino);
        riapriDopoErrore(copia.nomeRipristino, copia.titoloRipristino);
        return false;
    }
}
