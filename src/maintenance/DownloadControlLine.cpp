#include "maintenance/DownloadControlLine.h"

#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/ReplyFields.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"

QString LeggiFileControlloScarico(const QString& nomeFile) {
    try {
        const QStringList linee = kl::textfile::readLines(nomeFile);
        if (linee.isEmpty()) return QString();
        ScomponiRecord(linee.first().trimmed());
        // Every field read by its kind's reader before any is stored.
        const CampoLetto<qint64> direttiva = InteroDiRisposta(g_CampiRecord[9], 0, kMassimoByte);
        const QString annGest = g_CampiRecord[10].trimmed();
        const CampoLetto<QString> anno = TestoDiRisposta(annGest, 4);
        const CampoLetto<qint64> annoNumero = InteroDiRisposta(annGest, 100, 9999);
        const CampoLetto<QString> numPratica = TestoDiRisposta(g_CampiRecord[16].trimmed(), 20);
        if (!direttiva || !anno || !annoNumero || annGest.size() != 4 || !numPratica) return QString();
        g_CodDiretScaricata = static_cast<quint8>(*direttiva);
        g_AnnGestScaricata = *anno;
        return *numPratica;
    } catch (const kl::AppError&) {
        return QString();
    }
}
