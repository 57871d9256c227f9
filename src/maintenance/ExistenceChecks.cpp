#include "maintenance/ExistenceChecks.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/ProgramPath.h"
#include "platform/db/Database.h"

#include <QFile>
#include <QFileInfo>

bool VerificaNomeFile(const QString& nomeFile, const QString& estensione) {
    for (const QChar c : {u'\\', u'/', u':', u'*', u'?', u'"', u'<', u'>', u'|'}) {
        if (nomeFile.contains(c)) return false;
    }
    const QString nome = nomeFile.toUpper();
    const QString ext = estensione.toUpper();
    if (!nome.contains(ext)) return false;
    return nome.right(ext.size()) == ext;
}

bool FileVuoto(const QString& percorso) {
    const QString path = kl::programpath::resolve(percorso);
    // As the file look-up finds only files, a folder reads as no file.
    if (!QFileInfo(path).isFile()) return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) kl::raiseError(kl::err::PermissionDenied);
    char first = 0;
    return file.read(&first, 1) <= 0;
}

bool EsisteCampoTabella(const QString& campo, const QString& tabella) {
    try {
        if (!g_dbKL5500) return false;
        g_dbKL5500
            ->openRecordset(QStringLiteral("Select ") + campo + QStringLiteral(" from ") + tabella,
                            kl::RecordsetType::Snapshot)
            ->close();
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

bool EsisteTabella(const QString& nomeTabella) { return EsisteCampoTabella(QStringLiteral("*"), nomeTabella); }

bool EsisteTabellaADO(const QString& tabella) {
    try {
        if (!g_cnVX7310) return false;
        g_cnVX7310->openRecordset(QStringLiteral("select * from ") + tabella, kl::RecordsetType::Snapshot)->close();
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

bool EsisteDirettivaForfaitCIF() {
    const auto rs = g_dbKL5500->openRecordset(
        QStringLiteral("SELECT Count(*) AS NumRec FROM Corsi INNER JOIN Direttiva ON (Corsi.AnnGest = "
                       "Direttiva.AnnGest) AND (Corsi.CodDiret = Direttiva.CodDiret) WHERE Direttiva.FlagForfaitCIF "
                       "= 'S'"),
        kl::RecordsetType::Snapshot);
    return rs->field(0).numberValue() > 0;
}
