#include "rendiconto/auditor/AuditorSafetyCopies.h"

#include "core/DossierFileName.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kErroreFile = 75;  // path/file access error

}  // namespace

CopiaDiSicurezza CopiaRichiestaRevisore(const QString& numPratica, const QString& baseDati) {
    const QString radice = kl::inProgramFolder(SostituisciBarre(numPratica) + QStringLiteral("-RR-") + baseDati);
    return {radice + QStringLiteral(".MDB"), radice + QStringLiteral("_old.MDB"), radice + QStringLiteral("_new.MDB")};
}

void CopiaVX7310InAttesa(const CopiaDiSicurezza& copia) {
    try {
        kl::copyDatabase(g_PathMdbVX7310, copia.nuova);
    } catch (...) {
        ChiudiConnessioneVX7310();
        throw;
    }
    ChiudiConnessioneVX7310();
}

void ScartaCopia(const CopiaDiSicurezza& copia) {
    if (QFile::exists(copia.nuova)) QFile::remove(copia.nuova);
}

void RuotaCopia(const CopiaDiSicurezza& copia) {
    // A confirmed request without its new copy is a failed copy, not a
    // rotation with nothing to do: the generations stay as they were.
    if (!QFileInfo(copia.nuova).isFile())
        throw kl::AppError(kErroreFile, kl::standardErrorDescription(75),
                           QStringLiteral("rename %1 -> %2").arg(copia.nuova, copia.corrente));
    // Each move replaces its destination in one step (a missing current copy
    // moves nothing), so the old generation is never lost to a failed move;
    // each copy takes along the journal or -wal that hold part of it.
    kl::moveDatabase(copia.corrente, copia.vecchia);
    kl::moveDatabase(copia.nuova, copia.corrente);
}

bool CopiaKL5500(const CopiaDiSicurezza& copia) {
    kl::Database& db = *g_dbKL5500;
    const QString percorso = db.name();
    QString motivo;
    try {
        db.close();
        kl::copyDatabase(percorso, copia.nuova);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("CopiaKL5500"));
        motivo = e.numberAndDescription();
        ScartaCopia(copia);
    }
    // The program expects its database open whatever happened to the copy.
    if (!db.isOpen()) db.reopen();
    if (motivo.isEmpty()) {
        try {
            RuotaCopia(copia);
        } catch (const kl::AppError& e) {
            kl::logError(e, QStringLiteral("CopiaKL5500"));
            motivo = e.numberAndDescription();
        }
    }
    if (motivo.isEmpty()) return true;
    AvvisaCopiaNonRiuscita(QStringLiteral("KL5500"), motivo);
    return false;
}

void AvvisaCopiaNonRiuscita(const QString& baseDati, const QString& motivo) {
    kl::MsgBox(righeMessaggio({QStringLiteral("La copia di sicurezza della base dati ") + baseDati +
                                   QStringLiteral(" non è stata creata (") + motivo + QStringLiteral(")."),
                               QStringLiteral("La richiesta del revisore è stata acquisita dagli archivi centrali e "
                                              "viene registrata.")}),
               kl::vbExclamation, QStringLiteral("Copia di sicurezza non riuscita"));
}
