#include "services/CentralStateCheck.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/RecordLines.h"
#include "core/ReplyFieldRefusal.h"
#include "core/ReplyFields.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceProtocol.h"
#include "services/SystemDate.h"

#include <functional>

namespace {

const QString kVerificaNonEffettuabile = QStringLiteral("Verifica non effettuabile");

void verificaNonEffettuabile(const QString& secondaRiga) {
    kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore in fase di scarico dei dati."), secondaRiga,
                               QStringLiteral("Se il problema persiste contattare l'assistenza riportando questo "
                                              "messaggio.")}),
               kl::vbCritical, kVerificaNonEffettuabile);
}

// The central stage: field 5, a whole number from 0 to 32767 as the
// dossier's state is everywhere it is read (a negative one would let the
// report be sent again). A refused field is error 13 naming it.
int statoCentrale(const CampiRisposta& campi) {
    return static_cast<int>(
        ValoreDiRisposta(InteroDiRisposta(campi[4], 0, kMassimoInteger),
                         {QStringLiteral("DATASISTEMA"), QStringLiteral("stato della pratica"), campi[4]}));
}

}  // namespace

void ScomponiRecordRisposta(CampiRisposta& campi, const QString& record) {
    ScomponiRecordIn(campi, record, {.ultimoCampoAperto = false, .oltreVuotiRifiutati = true},
                     QStringLiteral("ScomponiRecordRisposta"));
}

bool ConsentiInvioRendiconto(FinestraServizi& finestra, CampiRisposta& campi) {
    // Each step that fails is reported here; in the "DEBUG" command line it
    // runs again.
    const auto passo = [&finestra](const std::function<void()>& azione) {
        kl::DebugRetry ripresa;
        ripresa.withoutBox().onError([&finestra](const kl::AppError& errore) {
            finestra.mostraAttesa(false);
            kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore in fase di verifica dei dati."),
                                       QStringLiteral("( ") + QString::number(errore.number()) + QStringLiteral(" - ") +
                                           errore.description() + QLatin1Char(')'),
                                       QStringLiteral("E' possibile ritentare l'operazione, se il problema persiste "
                                                      "contattare l'assistenza tecnica riportando questo "
                                                      "messaggio.")}),
                       kl::vbInformation, QStringLiteral("Errore in ConsentiInvioRendiconto"));
        });
        return ripresa.run(azione);
    };

    EsitoDataSistema esito = EsitoDataSistema::NonInviata;
    if (!passo([&] {
            finestra.mostraAttesa(true);
            esito = RichiestaDataSistema(finestra, g_AnnGest, g_NumPratica, {});
        }))
        return false;
    if (esito != EsitoDataSistema::Accettata) {
        finestra.mostraAttesa(false);
        // A request refused before posting has been reported already.
        if (esito == EsitoDataSistema::Rifiutata)
            verificaNonEffettuabile(QStringLiteral("E' possibile ritentare l'operazione."));
        return false;
    }
    QString risposta = finestra.statoTrasferimento().risposta;
    risposta.remove(QStringLiteral("\r\n"));
    if (kl::rawCommandLine() == QLatin1String("DEBUG")) {
        kl::MsgBox(QStringLiteral("Sei in modalità DEBUG, puoi forzare una risposta diversa dal server."));
        risposta = kl::InputBox(QStringLiteral("#40# = CONSUNTIVO, #60# = RICONOSCIUTO"),
                                QStringLiteral("Forzature da DEBUG"), risposta);
    }
    if (!risposta.contains(u'#')) {
        finestra.mostraAttesa(false);
        verificaNonEffettuabile(QStringLiteral("E' possibile uscire e ritentare l'operazione."));
        return false;
    }
    int stato = 0;
    if (!passo([&] {
            ScomponiRecordRisposta(campi, risposta);
            stato = statoCentrale(campi);
        }))
        return false;
    const int soglia = g_Autocertificato == QLatin1String("S") ? 60 : 40;
    finestra.mostraAttesa(false);
    if (stato < soglia) return true;
    kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica +
                                   QStringLiteral(" i dati di rendiconto risultano già essere stati trasmessi e "
                                                  "acquisiti."),
                               QStringLiteral("Non sarà possibile procedere ad un nuovo invio.")}),
               kl::vbInformation, QStringLiteral("Controllo dati in centrale."));
    passo([] {
        g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET RendicontoTrasmesso = True WHERE NumPratica = ") +
                                sqlTesto(g_NumPratica),
                            kl::FailOnError);
    });
    return false;
}
