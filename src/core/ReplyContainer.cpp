#include "core/ReplyContainer.h"

#include "core/BlankTrim.h"
#include "core/LineInput.h"
#include "core/ProgramFolder.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"

#include <QFile>
#include <memory>

namespace {

const QString kContenitore = QStringLiteral("tmpFiles.tx1");

QString nelProgramma(const QString& nome) {
    return kl::programpath::inFolder(kl::programFolder(), nome);
}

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

QString nomeDelBlocco(const QString& riga) {
    QString nome = riga;
    while (nome.endsWith(' ')) nome.chop(1);
    return nome;
}

std::unique_ptr<QFile> creaFileDelBlocco(const QString& nome) {
    if (!nomeAmmesso(nome)) return nullptr;
    auto file = std::make_unique<QFile>(nelProgramma(nome));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) return nullptr;
    return file;
}

}  // namespace

void SeparaFileScaricati() {
    QFile contenitore(nelProgramma(kContenitore));
    if (!contenitore.open(QIODevice::ReadOnly)) return;
    const QList<QString> righe = righeDelFile(kl::windows1252::decode(contenitore.readAll()));
    contenitore.close();

    // A block whose name is refused or cannot be created has no file: its
    // record lines are dropped rather than added to another block's file.
    std::unique_ptr<QFile> corrente;
    for (const QString& riga : righe) {
        if (rigaDiChiusura(riga)) {
            corrente.reset();
        } else if (riga.startsWith('#')) {
            if (corrente) corrente->write(kl::windows1252::encode(riga + QStringLiteral("\r\n")));
        } else {
            corrente = creaFileDelBlocco(nomeDelBlocco(riga));
        }
    }
}

QString LeggiFileTestoApp(const QString& nomeFile) {
    QString corpo = nomeFile + '\n';
    for (const QString& riga : righeDelFile(kl::textfile::readAll(nelProgramma(nomeFile))))
        corpo += riga + '\n';
    return corpo;
}
