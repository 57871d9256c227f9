#include "menu/DatabaseBackup.h"

#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/sys/LocalPath.h"
#include "platform/sys/Unzip.h"
#include "platform/sys/Zip.h"
#include "platform/sys/ZipEntryPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace database_backup {

// The position of the last separator, "\" or "/"; -1 when there is none.
qsizetype ultimoSeparatore(const QString& percorso) {
    return std::max(percorso.lastIndexOf(u'\\'), percorso.lastIndexOf(u'/'));
}

QString senzaEstensione(const QString& percorso) {
    const qsizetype punto = percorso.lastIndexOf(u'.');
    return punto > ultimoSeparatore(percorso) ? percorso.left(punto) : percorso;
}

bool rifiuta(QString* errore, const QString& perche) {
    if (errore) *errore = perche;
    return false;
}

void rimuoviCartella(const QString& cartella) {
    if (QFileInfo::exists(cartella)) QDir(cartella).removeRecursively();
}

}  // namespace database_backup

namespace database_backup {

// The folder of the copy that a backup zips: one of its own for each backup.
const QString kCartellaCopia = QStringLiteral("KL5500-Salvataggio-XXXXXX");

}  // namespace database_backup

void RimuoviSalvataggiInterrotti() {
    QDir cartella(kl::programFolder());
    QString nomi = database_backup::kCartellaCopia;
    nomi.replace(QLatin1Char('X'), QLatin1Char('?'));
    for (const QString& nome : cartella.entryList({nomi}, QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(cartella.filePath(nome)).removeRecursively();
}

QString ArchivioDiBackup(const QString& fileBackup) {
    return database_backup::senzaEstensione(fileBackup) + QStringLiteral(".zip");
}

bool EseguiBackup(const QString& fileBackup, const QString& pathMdb, QString* errore) {
    const QString archivio = ArchivioDiBackup(fileBackup);
    // The archive holds the database's committed state (the commits still in
    // a journal or -wal beside it included), checked whole: a copy of it
    // under its own name in a folder of its own is what is zipped.
    const QTemporaryDir cartellaCopia(kl::inProgramFolder(database_backup::kCartellaCopia));
    if (!cartellaCopia.isValid()) return database_backup::rifiuta(errore, cartellaCopia.errorString());
    const QString copia = cartellaCopia.filePath(QFileInfo(pathMdb).fileName());
    try {
        kl::copyDatabase(pathMdb, copia);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("EseguiBackup"));
        return database_backup::rifiuta(errore, e.numberAndDescription());
    }
    kl::clsZip zip;
    zip.ElencoDeiFile = {copia};
    zip.NomeDelloZIP = archivio.mid(database_backup::ultimoSeparatore(archivio) + 1);
    zip.PercorsoDiDestinazione = kl::folderPart(archivio);
    if (!zip.Zip()) return database_backup::rifiuta(errore, zip.lastError());
    if (errore) errore->clear();
    return true;
}

bool EseguiRipristino(const QString& fileZip, const QString& pathMdb, const QString& password, bool conservaCopia,
                      QString* errore) {
    const QString estrazione = kl::inProgramFolder(QStringLiteral("DBUnzip"));
    database_backup::rimuoviCartella(estrazione);
    struct Pulizia {
        QString cartella;
        ~Pulizia() { database_backup::rimuoviCartella(cartella); }
    } pulizia{estrazione};

    const qsizetype separatore = database_backup::ultimoSeparatore(fileZip);
    kl::clsUnzip unzip;
    unzip.NomeDelloZIP = fileZip.mid(separatore + 1);
    unzip.PercorsoDelloZIP = separatore < 0 ? QString() : fileZip.left(separatore + 1);
    unzip.PercorsoDiDestinazione = estrazione;
    const QStringList voci = unzip.entryNames();
    if (voci.isEmpty()) return database_backup::rifiuta(errore, unzip.lastError());

    QString estratto;
    for (const QString& voce : voci) {
        const QString relativo = kl::safeEntryPath(voce);
        if (relativo.isEmpty()) continue;
        if (!relativo.contains(u'/') && relativo.compare(QLatin1String("KL5500.mdb"), Qt::CaseInsensitive) == 0) {
            estratto = estrazione + u'/' + relativo;
            break;
        }
    }
    if (estratto.isEmpty())
        return database_backup::rifiuta(errore, QStringLiteral("L'archivio non contiene KL5500.mdb."));
    if (!unzip.UnZip(0)) return database_backup::rifiuta(errore, unzip.lastError());
    try {
        auto prova = kl::Database::open(estratto, kl::OpenOptions::exclusiveWith(password));
        prova->tableDefs();
        prova->close();
    } catch (const kl::AppError& e) {
        return database_backup::rifiuta(errore, e.description());
    }

    if (conservaCopia && QFile::exists(pathMdb)) {
        const QString copie = kl::inProgramFolder(QStringLiteral("BackupDB"));
        if (!QDir().mkpath(copie)) kl::raiseError(76);
        kl::setDatabaseAside(pathMdb, copie + u'/' + QFileInfo(pathMdb).fileName());
    }
    kl::restoreDatabase(estratto, pathMdb);
    if (errore) errore->clear();
    return true;
}
