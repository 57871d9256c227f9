#include "selection/EditionClosingCommands.h"

#include "calc/MaturatoGridTable.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "selection/EditionClosingDeclaration.h"

namespace edition_commands {

bool direttivaAmmessa() {
    if (DirettivaL2OperazioniP()) return true;
    kl::MsgBox(QStringLiteral("Questa funzionalità al momento è attiva solo per la direttiva 82 e simili."));
    return false;
}

bool confermato(const QString& azione, const QString& titolo) {
    return kl::MsgBox(QStringLiteral("Confermando l'operazione verranno ") + azione +
                          QStringLiteral(" per tutte le attivita di tipo C.\r\nProcedere?"),
                      kl::vbYesNo, titolo) == kl::Answer::Yes;
}

}  // namespace edition_commands

void CompilazioneAutomaticaDPS99Edizioni() {
    using namespace edition_commands;
    if (g_Quadrimestre != QLatin1String("C")) {
        kl::MsgBox(QStringLiteral("Questa funzionalità è attiva solo per la DPS DI CHIUSURA."));
        return;
    }
    if (!direttivaAmmessa()) return;
    if (!confermato(QStringLiteral("compilati i dati di DPS"), QStringLiteral("Compilazione automatica edizioni")))
        return;
    AssicuraTabelleGrdMaturatoQR();
    for (const qint32 id : EdizioniPratica()) CompilaDPS99Edizione(id);
}

void CancellazioneDPS99Edizioni() {
    using namespace edition_commands;
    if (!direttivaAmmessa()) return;
    if (!confermato(QStringLiteral("cancellati i dati di DPS di chiusura"),
                    QStringLiteral("Cancellazione automatica edizioni")))
        return;
    for (const qint32 id : EdizioniPratica()) CancellaDPS99Edizione(id);
}
