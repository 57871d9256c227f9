#include "startup/VerificaFileIni.h"

#include "platform/base/EndProgram.h"
#include "platform/base/ProgramPath.h"
#include "platform/ui/Dialogs.h"
#include "core/ProgramFolder.h"
#include "core/cFileINI.h"

#include <QFileInfo>

void VerificaFileIni() {
    const QString path = kl::inProgramFolder(QStringLiteral("KL5500.ini"));
    if (!QFileInfo(kl::programpath::resolve(path)).isFile()) {
        kl::MsgBox(QStringLiteral("Impossibile trovare il file KL5500.ini\r\n"
                                  "La procedura verrà terminata."),
                   kl::vbCritical, QStringLiteral("Errore di inizializzazione"));
        kl::EndProgram();
    }
    g_cFileINI.setNomeFile(path);
}
