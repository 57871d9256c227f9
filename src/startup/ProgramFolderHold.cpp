#include "startup/ProgramFolderHold.h"

#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileLock.h"
#include "platform/ui/Dialogs.h"

#include <QDir>

#include <optional>

namespace {

// The folder's name held, and its lock.
struct Presa {
    QString nome;
    std::optional<kl::db::FileLock> lock;
};

Presa& presa() {
    static Presa p;
    return p;
}

}  // namespace

void TieniCartellaProgramma() {
    const QString cartella = kl::programFolder();
    const QString nome = kl::inProgramFolder(QStringLiteral("KL5500-InEsecuzione"));
    if (presa().lock && presa().nome == nome) return;
    // A hold of another folder (a start of this process on another one)
    // goes first.
    RilasciaCartellaProgramma();
    try {
        presa().lock.emplace(nome, kl::db::LockMode::Exclusive);
        presa().nome = nome;
    } catch (const kl::AppError& e) {
        if (e.number() != kl::dberr::DatabaseOpenedExclusively && e.number() != kl::dberr::FileInUse) throw;
        kl::MsgBox(righeMessaggio({QStringLiteral("Il programma è già in esecuzione nella cartella"),
                                   QDir::toNativeSeparators(cartella),
                                   QStringLiteral("Non è possibile avviarlo una seconda volta nella stessa cartella: "
                                                  "utilizzare il programma già aperto, o attendere che venga chiuso "
                                                  "prima di avviarlo di nuovo."),
                                   QStringLiteral("Il programma verrà chiuso.")}),
                   kl::vbExclamation, QStringLiteral("KL5500 già in esecuzione"));
        kl::EndProgram();
    }
}

void RilasciaCartellaProgramma() {
    presa().lock.reset();
    presa().nome.clear();
}
