#include "startup/MacroCourseBackup.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

void CreaCopiaBackUp() {
    kl::MsgBox(
        QStringLiteral("Prima di effettuare la correzione dei dati verrà effettuata una copia di backup della "
                       "base dati"));
    try {
        if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
        for (int n = 0; n <= 255; ++n) {
            const QString copia = kl::inProgramFolder(QStringLiteral("KL5500_39-2004.bak_") + QString::number(n));
            if (QFileInfo::exists(copia)) continue;
            kl::copyDatabase(g_dbKL5500->name(), copia);
            kl::MsgBox(QStringLiteral("E' stato creato il file ") + QDir::toNativeSeparators(copia));
            break;
        }
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription());
    }
    try {
        if (g_dbKL5500 && !g_dbKL5500->isOpen()) g_dbKL5500->reopen();
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription());
    }
}
