#include "services/ApprenticeshipYearCheck.h"

#include "core/Globals.h"
#include "core/TextProcedures.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

bool VerificaAnnoApprendistatoDovuta() { return g_CodDiret == 13 && kl::Val(g_AnnGest) == 2005; }

QString VerificaAnnoGestioneApprendistato(FinestraServizi& finestra) {
    const QString fallita = QStringLiteral("0");
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    const Destinazione destinazione = RisolviDestinazione({QStringLiteral("RIBALTAPP")}, finestra);
    if (!InviaRichiesta(finestra, destinazione, {{QStringLiteral("v_pratica"), g_NumPratica}})) return fallita;

    const QString risposta = stato.risposta;
    if (risposta.isEmpty()) {
        kl::MsgBox(QStringLiteral("Errore in risposta del server. La risposta non contiene alcuna informazione. Non è "
                                  "possibile stabilire se la pratica debba essere aggiornata. Contattare il servizio "
                                  "di assistenza V.M.T. riportando questo messaggio."),
                   kl::vbCritical, QStringLiteral("KL5500 - Verifica Anno Gestione Apprendistato"));
        return fallita;
    }
    if (RispostaAccettata(risposta, stato.esito, kRifiutaPagineServer)) return EstraiCampoN(risposta, u'#', 2);
    RapportoFallimento(stato.codice, risposta);
    PuntatoreNormale();
    return fallita;
}
