#include "startup/PatchMarker.h"

#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"

#include <QFile>
#include <QFileInfo>

bool g_ApplicaPatchPresente = false;

namespace patch_marker_detail {

QString percorsoApplicaPatch() { return kl::inProgramFolder(QStringLiteral("ApplicaPatch.log")); }

}  // namespace patch_marker_detail

bool EsisteFileApplicaPatch() { return QFileInfo(patch_marker_detail::percorsoApplicaPatch()).isFile(); }

void EliminaFileApplicaPatch() {
    const QString percorso = patch_marker_detail::percorsoApplicaPatch();
    if (!QFileInfo(percorso).isFile()) return;
    if (!QFile::remove(percorso)) kl::raiseError(kl::err::PermissionDenied);
}
