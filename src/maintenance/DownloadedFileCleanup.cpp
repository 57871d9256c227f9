#include "maintenance/DownloadedFileCleanup.h"

#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/ProgramPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>

namespace downloaded_file_cleanup {

namespace {

[[noreturn]] void permessoNegato(const QString& percorso) {
    throw kl::AppError(kl::err::PermissionDenied, QStringLiteral("Permesso negato"), percorso);
}

}  // namespace

void cancellaPresenti(const QStringList& nomi) {
    for (const QString& nome : nomi) {
        QFile file(kl::programpath::inFolder(kl::programFolder(), nome));
        if (!file.exists()) continue;
        if (!file.remove()) permessoNegato(file.fileName());
    }
}

void cancellaTuttiONessuno(const QStringList& nomi, const Rinomina& rinomina) {
    const Rinomina sposta =
        rinomina ? rinomina : [](const QString& da, const QString& a) { return QFile::rename(da, a); };
    QStringList presenti;
    for (const QString& nome : nomi) {
        const QString percorso = kl::programpath::inFolder(kl::programFolder(), nome);
        const QFileInfo info(percorso);
        if (!info.exists()) continue;
        // A folder in the place of a file is not removed as one.
        if (info.isDir()) permessoNegato(percorso);
        presenti << percorso;
    }
    if (presenti.isEmpty()) return;
    QTemporaryDir aParte(kl::programFolder() + QStringLiteral("/.rimozione-XXXXXX"));
    if (!aParte.isValid()) permessoNegato(presenti.front());
    // Never removed with a file in it that could not be put back.
    aParte.setAutoRemove(false);
    QList<std::pair<QString, QString>> spostati;
    for (const QString& percorso : presenti) {
        const QString destinazione = aParte.filePath(QFileInfo(percorso).fileName());
        if (sposta(percorso, destinazione)) {
            spostati.append({percorso, destinazione});
            continue;
        }
        bool rimessi = true;
        for (auto it = spostati.crbegin(); it != spostati.crend(); ++it) rimessi &= sposta(it->second, it->first);
        if (rimessi) QDir().rmdir(aParte.path());
        permessoNegato(percorso);
    }
    // Every file has left its name: the folder goes with them (whatever of
    // it could not be deleted is never read again).
    aParte.remove();
}

}  // namespace downloaded_file_cleanup

void CancellaFileScaricoPratica() {
    downloaded_file_cleanup::cancellaPresenti({QStringLiteral("kl_oper.txt"), QStringLiteral("kl_compo.txt"),
                                               QStringLiteral("kl_corsi.txt"), QStringLiteral("kl_AziendeCorsi.txt"),
                                               QStringLiteral("kl_ribaltAPP.txt")});
}

void CancellaFileTabelleDecodifica() {
    downloaded_file_cleanup::cancellaPresenti(
        {QStringLiteral("asse.txt"), QStringLiteral("azione.txt"), QStringLiteral("corsi.txt"),
         QStringLiteral("direttiva.txt"), QStringLiteral("DirettiveMultiOp.txt"), QStringLiteral("misura.txt"),
         QStringLiteral("ModPag.txt"), QStringLiteral("kl_ribaltAPP.txt"), QStringLiteral("OperForfaitCIF.txt"),
         QStringLiteral("SottoVociSpesa.txt"), QStringLiteral("TipoGiustif.txt"), QStringLiteral("VociSpesa.txt"),
         QStringLiteral("VociSpesaDirettiva.txt"), QStringLiteral("aggiorna.Tab")});
}
