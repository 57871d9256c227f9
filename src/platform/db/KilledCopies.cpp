#include "platform/db/KilledCopies.h"

#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"
#include "platform/db/FileLock.h"
#include "platform/db/InterruptedWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kl::db {

namespace {

const QString kTemporaneo = QStringLiteral(".kl-tmp");
const QString kPresenza = QStringLiteral(".lock");

// Runs `lavoro` while `destinazione` is held exclusively by this process
// alone; nothing when somebody else holds it. Letting it go removes its
// lock file, nobody else holding it.
template <typename Lavoro>
void daSolo(const QString& destinazione, Lavoro lavoro) {
    if (FileLock::holdersInProcess(destinazione) > 0) return;
    try {
        const FileLock presa(destinazione, LockMode::Exclusive);
        if (openedByAnotherProgram(destinazione)) return;
        lavoro();
    } catch (const AppError&) {
    }
}

}  // namespace

void removeKilledCopies(const QString& folder) {
    const QDir cartella(folder);
    // The names the program writes, in their letter case alone: a file
    // named "x.KL-TMP" is somebody else's.
    for (const QString& nome :
         cartella.entryList({u'*' + kTemporaneo}, QDir::Files | QDir::Hidden | QDir::CaseSensitive)) {
        const QString temporaneo = cartella.filePath(nome);
        daSolo(temporaneo.chopped(kTemporaneo.size()), [&] {
            for (const QString& file : {temporaneo, journalPath(temporaneo), walPath(temporaneo), shmPath(temporaneo)})
                QFile::remove(file);
        });
    }
    for (const QString& nome :
         cartella.entryList({u'*' + kPresenza}, QDir::Files | QDir::Hidden | QDir::CaseSensitive)) {
        const QString file = cartella.filePath(nome).chopped(kPresenza.size());
        if (!QFileInfo::exists(file)) daSolo(file, [] {});
    }
    removeKilledTemporaries(folder);
}

}  // namespace kl::db
