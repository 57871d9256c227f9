#include "declaration/MinimumPercentageService.h"

#include "core/ProgramFolder.h"
#include "core/ReplyContainer.h"
#include "declaration/MinimumPercentage.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceGlobals.h"

#include <QFile>

namespace {

const QString kContenitore = QStringLiteral("tmpFiles.tx1");
// The two failures of the reply carry the percentage window's caption.
const QString kTitoloFinestra = QStringLiteral("Gestione della percentuale minima di cofinanziamento.");

}  // namespace

bool ScaricaPercentualiMinime(FinestraServizi& finestra) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    const Destinazione destinazione = RisolviDestinazione({QStringLiteral("PERC_MIN_PRIV"), TipoServizio::Ponte,
                                                           InterruttoreTest::SceltaDatabase, false},
                                                          finestra);
    stato.risposta.clear();
    stato.codice = 0;
    if (!InviaRichiesta(finestra, destinazione, QueryPercMinPriv(g_DatiPercMin))) return false;
    if (stato.risposta.isEmpty()) {
        kl::MsgBox(QStringLiteral("A causa di un errore nella risposta del server non è possibile effettuare lo "
                                  "scarico dei dati"),
                   kl::vbCritical, kTitoloFinestra);
        return false;
    }
    if (!RispostaAccettata(stato.risposta, stato.esito)) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Si è verificato un errore. Non sarà possibile proseguire\r\nVerranno ora fornite "
                                  "uleriori informazioni."),
                   kl::vbCritical, kTitoloFinestra);
        RapportoFallimento(stato.codice, stato.risposta);
        return false;
    }
    kl::removeFromProgramFolder(kContenitore);
    kl::removeFromProgramFolder(kFilePercMinPriv);
    kl::textfile::writeAll(kl::inProgramFolder(kContenitore), stato.risposta + QStringLiteral("\r\n"));
    finestra.mostraAttesa(true);
    SeparaFileScaricati();
    const QString file = kl::inProgramFolder(kFilePercMinPriv);
    if (!QFile::exists(file)) {
        kl::removeFromProgramFolder(kContenitore);
        kl::MsgBox(QStringLiteral("Si è verificato un errore in fase di scarico delle percentuali previste per "
                                  "l'azienda.\r\nE' possibile riprovare. Se il problema persiste contattare "
                                  "l'assistenza riportando questo messaggio."),
                   kl::vbInformation, QStringLiteral("Errore nello scarico dati Percentuali Minime"));
        return false;
    }
    try {
        CaricaTempPercMinPrivDimensione(LeggiRighePercMin(kl::textfile::readLines(file)));
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("PercMinCofNote.CmdScarica_Click"));
        kl::removeFromProgramFolder(kContenitore);
        kl::removeFromProgramFolder(kFilePercMinPriv);
        kl::MsgBox(QStringLiteral("Il file PercMinPriv.txt scaricato non è leggibile: ") + e.description(),
                   kl::vbCritical, QStringLiteral("Errore nello scarico dati Percentuali Minime"));
        return false;
    }
    kl::removeFromProgramFolder(kContenitore);
    kl::removeFromProgramFolder(kFilePercMinPriv);
    return true;
}
