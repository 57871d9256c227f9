#include "core/ReplyContainer.h"

#include "core/BlankTrim.h"
#include "core/LineInput.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcContenitore, "kl.core.reply")

const QString kContenitore = QStringLiteral("tmpFiles.tx1");

QString nelProgramma(const QString& nome) { return kl::programpath::inFolder(kl::programFolder(), nome); }

bool rigaDiChiusura(const QString& riga) {
    const QString nuda = senzaSpaziAgliEstremi(riga);
    return nuda.isEmpty() || nuda == QLatin1String("EOF");
}

// A name the service may give: one file directly inside the program folder.
// Blanks at its end are dropped, as the file system of the services' peers
// drops them.
bool nomeAmmesso(const QString& nome) {
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")) return false;
    for (const QChar c : nome) {
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 32) return false;
    }
    return true;
}

// The program's own files, which no service may replace: the databases and
// their side files (journals, lock files), the INI file, the executable and
// its resources folder. Names in the program folder are resolved ignoring
// letter case, so the comparison ignores it too.
bool fileDelProgramma(const QString& nome) {
    const QString n = nome.toLower();
    static const QStringList estensioni{QStringLiteral(".mdb"),     QStringLiteral(".ldb"), QStringLiteral(".lock"),
                                        QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
    for (const QString& e : estensioni) {
        if (n.endsWith(e)) return true;
    }
    QStringList propri{QStringLiteral("kl5500.ini"), QStringLiteral("kl5500"), QStringLiteral("resources")};
    if (QCoreApplication::instance()) propri << QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower();
    return propri.contains(n);
}

// A file of the reply that did not reach the disk: the caller's error trap
// tells it (61 "Disco pieno" for a disk without room, else 70), rather than
// the loader later finding the file missing.
[[noreturn]] void nonScritto(const kl::DurableFile& file) {
    kl::raiseError(file.diskFull() ? kl::err::DiskFull : kl::err::PermissionDenied,
                   QStringLiteral("SeparaFileScaricati"));
}

QString nomeDelBlocco(const QString& riga) {
    QString nome = riga;
    while (nome.endsWith(' ')) nome.chop(1);
    return nome;
}

// The file of a block, written under a temporary name and renamed into
// place when the block closes: a kill leaves the previous file, never a
// cut-off one.
std::unique_ptr<kl::DurableFile> creaFileDelBlocco(const QString& nome) {
    if (!nomeAmmesso(nome)) return nullptr;
    if (fileDelProgramma(nome)) {
        qCWarning(lcContenitore).noquote() << "blocco scartato: il file" << nome << "è un file del programma";
        return nullptr;
    }
    auto file = std::make_unique<kl::DurableFile>(nelProgramma(nome));
    if (!file->open()) {
        qCWarning(lcContenitore).noquote() << "impossibile scrivere" << file->path() << file->reason();
        if (file->diskFull()) nonScritto(*file);
        return nullptr;
    }
    return file;
}

void chiudi(std::unique_ptr<kl::DurableFile>& file) {
    if (file && !file->commit()) {
        qCWarning(lcContenitore).noquote() << "impossibile scrivere" << file->path() << file->reason();
        nonScritto(*file);
    }
    file.reset();
}

void aggiungi(std::unique_ptr<kl::DurableFile>& file, const QString& riga) {
    if (file && !file->write(kl::windows1252::encode(riga + QStringLiteral("\r\n")))) {
        qCWarning(lcContenitore).noquote() << "impossibile scrivere" << file->path() << file->reason();
        nonScritto(*file);
    }
}

}  // namespace

void SeparaFileScaricati() {
    QFile contenitore(nelProgramma(kContenitore));
    if (!contenitore.open(QIODevice::ReadOnly)) return;
    const QList<QString> righe = righeDelFile(kl::windows1252::decode(contenitore.readAll()));
    contenitore.close();

    // A block whose name is refused or cannot be created has no file: its
    // record lines are dropped rather than added to another block's file.
    std::unique_ptr<kl::DurableFile> corrente;
    for (const QString& riga : righe) {
        if (rigaDiChiusura(riga)) {
            chiudi(corrente);
        } else if (riga.startsWith('#')) {
            aggiungi(corrente, riga);
        } else {
            chiudi(corrente);
            corrente = creaFileDelBlocco(nomeDelBlocco(riga));
        }
    }
    chiudi(corrente);
}

QString LeggiFileTestoApp(const QString& nomeFile) {
    QString corpo = nomeFile + '\n';
    for (const QString& riga : righeDelFile(kl::textfile::readAll(nelProgramma(nomeFile)))) corpo += riga + '\n';
    return corpo;
}
