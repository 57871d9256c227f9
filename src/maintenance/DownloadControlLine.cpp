#include "maintenance/DownloadControlLine.h"

#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"

QString LeggiFileControlloScarico(const QString& nomeFile) {
    try {
        const QStringList linee = kl::textfile::readLines(nomeFile);
        if (linee.isEmpty()) return QString();
        ScomponiRecord(linee.first().trimmed());
        const QString numPratica = g_CampiRecord[16].trimmed();
        const QString direttiva = g_CampiRecord[9].trimmed();
        const QString annGest = g_CampiRecord[10].trimmed();
        g_CodDiretScaricata = kl::CByte(kl::Variant(direttiva));
        g_AnnGestScaricata = annGest;
        return numPratica;
    } catch (const kl::AppError&) {
        return QString();
    }
}
