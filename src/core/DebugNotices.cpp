#include "core/DebugNotices.h"

#include "core/ProgramVersion.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace {

bool modoDebug() { return g_ModoEsecuzione == QLatin1String("DEBUG"); }

}  // namespace

void MsgDebug(const QString& testo) { Q_UNUSED(testo); }

void MsgDebugVersione(const QString& testo, int versione) {
    if (modoDebug() && numeroVersione(versioneProgramma()) == versione)
        kl::MsgBox(testo, kl::vbInformation, QStringLiteral("(Messaggio visibile solo in DEBUG)"));
}

void MsgDebugDichiarazione(const QString& versione, const QString& testo) {
    if (!modoDebug()) return;
    if (testoVersione(versioneProgramma()) == versione)
        kl::MsgBox(versione + QStringLiteral(" - ") + testo, kl::vbOKOnly);
}

void AvvisoCodiceDaTestare(const QString& testo) {
    if (modoDebug()) kl::MsgBox(testo, kl::vbInformation, QStringLiteral("(MODIFICA AL CODICE DA TESTARE )"));
}
