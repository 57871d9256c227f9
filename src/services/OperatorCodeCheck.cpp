#include "services/OperatorCodeCheck.h"

#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

bool ControllaCambioCodiceOperatore(FinestraServizi& finestra, const OpzioniCambioCodice& opzioni) {
    const QString titolo = QStringLiteral("KL5500 - Controllo Cambio Codice Operatore");
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    const Destinazione destinazione =
        RisolviDestinazione({QStringLiteral("CTRLCAMBIOCODICE"), TipoServizio::Diretto,
                             opzioni.sempreProduzione ? InterruttoreTest::Nessuno : InterruttoreTest::SceltaDatabase},
                            finestra);
    if (!InviaRichiesta(finestra, destinazione,
                        {{QStringLiteral("gruppo"), g_GrupOpe},
                         {QStringLiteral("codice"), QString::number(g_Operatore)},
                         {QStringLiteral("pratica"), g_NumPratica}}))
        return false;

    const QString risposta = stato.risposta;
    if (risposta.isEmpty()) {
        kl::MsgBox(QStringLiteral(
                       "Errore in risposta del server. La risposta non contiene alcuna informazione. Impossibile "
                       "effettuare la trasmissione. Contattare il servizio di assistenza V.M.T. riportando questo "
                       "messaggio."),
                   kl::vbCritical, titolo);
        return false;
    }
    if (!RispostaAccettata(risposta, stato.esito, kRifiutaPagineServer)) {
        RapportoFallimento(stato.codice, risposta);
        return false;
    }
    if (risposta.contains(QLatin1String("OK"))) return true;
    const QString separatore = opzioni.rifiutoSuTreRighe ? QStringLiteral("\r\n") : QStringLiteral(" ");
    kl::MsgBox(QStringLiteral("La pratica selezionata risulta essere stata assegnata ad un altro operatore.") +
                   separatore + QStringLiteral("Impossibile effettuare la trasmissione.") + separatore +
                   QStringLiteral("Contattare il servizio di assistenza V.M.T. riportando questo messaggio."),
               kl::vbCritical, titolo);
    return false;
}
