#include "platform/ui/RunMode.h"

QString g_ModoEsecuzione;

namespace kl {

namespace {
QString& commandLineStore() {
    static QString commandLine;
    return commandLine;
}
}  // namespace

const QString& rawCommandLine() { return commandLineStore(); }

void setRawCommandLine(const QString& commandLine) { commandLineStore() = commandLine; }

}  // namespace kl
