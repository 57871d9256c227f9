#include "core/cFileINI.h"

#include "platform/ini/IniFile.h"
#include "core/ProgramFolder.h"

cFileINI g_cFileINI;

void cFileINI::setNomeFile(const QString& value) {
    QString name = value;
    if (!name.contains('.')) name += QStringLiteral(".ini");
    // The program writes "\" as its separator; on this system "/" is one too.
    if (!name.contains('\\') && !name.contains('/')) name = kl::inProgramFolder(name);
    nomeFile_ = name;
}

QString cFileINI::Leggi(const QString& chiave, const QString& predefinito) const {
    return kl::IniFile(nomeFile_).read(sezione_, chiave, predefinito);
}

long cFileINI::Scrivi(const QString& chiave, const QString& valore) const {
    return kl::IniFile(nomeFile_).write(sezione_, chiave, valore);
}
