#include "core/ProgramVersion.h"

#include <optional>

namespace {

std::optional<VersioneProgramma>& versioneImpostata() {
    static std::optional<VersioneProgramma> versione;
    return versione;
}

}  // namespace

VersioneProgramma versioneProgramma() {
    if (versioneImpostata()) return *versioneImpostata();
    return VersioneProgramma{KL_VERSION_MAJOR, KL_VERSION_MINOR, KL_VERSION_PATCH};
}

void impostaVersioneProgramma(const VersioneProgramma& versione) { versioneImpostata() = versione; }

void resetVersioneProgramma() { versioneImpostata().reset(); }

int numeroVersione(const VersioneProgramma& versione) {
    return versione.major * 100 + versione.minor * 10 + versione.revision;
}

QString testoVersione(const VersioneProgramma& versione) {
    return QString::number(versione.major) + QString::number(versione.minor) + QString::number(versione.revision);
}

QString testoVersione(const VersioneProgramma& versione, QChar separatore) {
    return QString::number(versione.major) + separatore + QString::number(versione.minor) + separatore +
           QString::number(versione.revision);
}
