#include "core/IniProcedures.h"

#include "core/BlankTrim.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/SystemCalls.h"
#include "platform/base/TextFile.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>

#include <sys/stat.h>

namespace {

QString nelProgramma(const QString& nome) { return kl::programpath::inFolder(kl::programFolder(), nome); }

QString fileIni() { return nelProgramma(QStringLiteral("KL5500.INI")); }

// The program's executable name, the title of the INI procedures' errors.
QString nomeEseguibile() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void mostraErrore(const QString& procedura, const kl::AppError& e) {
    kl::logError(e, procedura);
    kl::MsgBox(procedura + QStringLiteral(" - ") + QString::number(e.number()) + QStringLiteral(" - ") +
                   e.description(),
               kl::vbCritical, nomeEseguibile());
}

void rimuoviSeEsiste(const QString& percorso) {
    if (QFile::exists(percorso) && !QFile::remove(percorso)) kl::raiseError(kl::err::PermissionDenied);
}

void copia(const QString& da, const QString& a) {
    rimuoviSeEsiste(a);
    if (!QFile::copy(da, a)) kl::raiseError(kl::err::PermissionDenied);
}

// Writes the new content beside the file and puts it in the file's place
// in one step, so that a failure or a kill leaves the old file whole. The
// new file gets the file's group and permissions before it holds anything
// (the INI holds installation settings and may be readable by its owner
// alone) where the file system keeps them: one that refuses them (FAT, some
// network shares) gives every file the same, and the rewrite goes on.
void riscrivi(const std::function<QStringList(const QStringList&)>& nuovoContenuto) {
    const QString ini = fileIni();
    const QString nuovo = nelProgramma(QStringLiteral("KL5500NEW.INI"));
    const QString vecchio = nelProgramma(QStringLiteral("KL5500INI.OLD"));

    rimuoviSeEsiste(vecchio);
    const QStringList righe = nuovoContenuto(kl::textfile::readLines(ini));
    kl::textfile::writeAll(nuovo, QString());
    if (struct stat vecchioIni{}; ::stat(QFile::encodeName(ini).constData(), &vecchioIni) == 0) {
        const QByteArray nome = QFile::encodeName(nuovo);
        kl::sys::chown(nome.constData(), uid_t(-1), vecchioIni.st_gid);
        kl::sys::chmod(nome.constData(), vecchioIni.st_mode & 07777);
    }
    kl::textfile::writeLines(nuovo, righe);
    copia(ini, vecchio);
    if (kl::sys::rename(QFile::encodeName(nuovo).constData(), QFile::encodeName(ini).constData()) != 0) {
        QFile::remove(nuovo);
        kl::raiseError(kl::err::PermissionDenied);
    }
    rimuoviSeEsiste(vecchio);
}

}  // namespace

bool ScriviINI(const QString& sezione, const QString& chiave, const QString& valore) {
    try {
        kl::IniFile ini(nelProgramma(QStringLiteral("KL5500.ini")));
        if (ini.write(sezione, chiave, valore) != 0) return true;
        // The setting is not stored: told as the procedure's error, the file
        // left as it was.
        const int numero = ini.lastWrite().diskFull ? kl::err::DiskFull : kl::err::PermissionDenied;
        throw kl::AppError(numero, kl::standardErrorDescription(numero));
    } catch (const kl::AppError& e) {
        mostraErrore(QStringLiteral("ScriviINI"), e);
        return false;
    }
}

QString LeggiINI(const QString& sezione, const QString& chiave) {
    try {
        return kl::IniFile(fileIni()).read(sezione, chiave, QStringLiteral(" "));
    } catch (const kl::AppError& e) {
        mostraErrore(QStringLiteral("LeggiINI"), e);
        return QString();
    }
}

void AggiungiSezioneINI(const QString& sezione, const QString& chiave) {
    const QString intestazione = '[' + sezione + ']';
    for (const QString& riga : kl::textfile::readLines(fileIni())) {
        if (senzaSpaziAgliEstremi(riga) == intestazione) return;
    }
    RiscriviFileINI(sezione, chiave);
}

void AggiungiChiaveINI(const QString& intestazioneSezione, const QString& chiave, const QString& valore,
                       const QString& ancora) {
    Q_UNUSED(intestazioneSezione);
    for (const QString& riga : kl::textfile::readLines(fileIni())) {
        if (riga.contains(chiave)) return;
    }
    RiscriviFileINIChiave(chiave, valore, ancora);
}

void RiscriviFileINI(const QString& sezione, const QString& chiave) {
    riscrivi([&](const QStringList& righe) {
        return righe + QStringList{QString(), '[' + sezione + ']', chiave + '='};
    });
}

void RiscriviFileINIChiave(const QString& chiave, const QString& valore, const QString& ancora) {
    riscrivi([&](const QStringList& righe) {
        QStringList nuove = righe;
        for (qsizetype i = 0; i < righe.size(); ++i) {
            if (righe[i].contains(ancora)) {
                nuove.insert(i + 1, chiave + '=' + valore);
                break;
            }
        }
        return nuove;
    });
}
