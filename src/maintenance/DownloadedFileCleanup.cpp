#include "maintenance/DownloadedFileCleanup.h"

#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/ProgramPath.h"

#include <QFile>
#include <QStringList>

namespace downloaded_file_cleanup {

void cancellaPresenti(const QStringList& nomi) {
    for (const QString& nome : nomi) {
        QFile file(kl::programpath::inFolder(kl::programFolder(), nome));
        if (!file.exists()) continue;
        if (!file.remove())
            throw kl::AppError(kl::err::PermissionDenied, QStringLiteral("Permesso negato"), file.fileName());
    }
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
