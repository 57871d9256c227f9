#include "services/ApprenticeshipYearCheck.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/TextProcedures.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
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

bool AnnoApprendistatoConfermato(FinestraServizi& finestra) {
    kl::MsgBox(righeMessaggio({QStringLiteral("La pratica selezionata appartiene alla Direttiva Apprendistato. "
                                              "Nell'ambito di questa direttiva alcune pratiche riferite all'anno "
                                              "gestione 2005 sono state spostate sul 2007."),
                               QStringLiteral("Si rende necessario verificare se la pratica selezionata debba essere "
                                              "aggiornata.")}),
               kl::vbInformation, QStringLiteral("Controllo variazione P.O.R."));
    const QString anno = VerificaAnnoGestioneApprendistato(finestra);
    if (anno == QLatin1String("2005")) return true;
    if (anno == QLatin1String("2007")) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Per le attività della pratica ") + g_NumPratica +
                                       QStringLiteral(" sono variati l'anno gestione ed il progressivo attività."),
                                   QStringLiteral("Si rende necessario riscaricarle dal menù principale in modo da "
                                                  "allineare i dati con quelli presenti negli archivi centrali."),
                                   QStringLiteral("Fino a quando non verrà effettuato l'aggiornamento non sarà "
                                                  "possibile effettare alcuna stampa in 'originale' nè effettuare "
                                                  "l'invio di dati.")}),
                   kl::vbInformation, QStringLiteral("Pratica da aggiornare"));
        return false;
    }
    kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile stabilire se la pratica rientra tra quelle "
                                              "spostate sul 2007."),
                               QStringLiteral("E' possibile ritentare l'operazione. Se il problema persiste occorre "
                                              "contattare l'assistenza tecnica riportando questo messaggio."),
                               QStringLiteral("Non è possibile effettare alcuna stampa in 'originale' nè effettuare "
                                              "l'invio di dati.")}),
               kl::vbInformation, QStringLiteral("Controllo non effettuato."));
    return false;
}

namespace {

void informa(const QStringList& righe, const QString& titolo) {
    kl::MsgBox(righeMessaggio(righe), kl::vbInformation, titolo);
}

}  // namespace

bool AnnoApprendistatoVerificato(FinestraServizi& finestra, const QString& rigaRiscarico) {
    informa({QStringLiteral("La pratica selezionata appartiene alla Direttiva Apprendistato. Nell'ambito di questa "
                            "direttiva alcune pratiche riferite all'anno gestione 2005 sono state spostate sul 2007."),
             QStringLiteral("Si rende necessario verificare se la pratica selezionata debba essere aggiornata.")},
            QStringLiteral("Controllo variazione anno gestione apprendistato "));
    QString anno = VerificaAnnoGestioneApprendistato(finestra);
    if (g_ModoEsecuzione == QLatin1String("DEBUG") &&
        kl::MsgBox(QStringLiteral("L'anno gestione dell'attività è ") + anno + QStringLiteral(" vuoi forzare '2007'?"),
                   kl::vbYesNo, QStringLiteral("Forzatura dati")) == kl::Answer::Yes)
        anno = QStringLiteral("2007");
    if (anno == QLatin1String("2005")) return true;
    if (anno == QLatin1String("2007")) {
        informa({QStringLiteral("La pratica selezionata rientra tra quelle 'ribaltate' sull'anno gestione 2007"),
                 QStringLiteral("Per le attività della pratica ") + g_NumPratica +
                     QStringLiteral(" sono variati l'anno gestione ed il progressivo attività."),
                 rigaRiscarico,
                 QStringLiteral("Fino a quando non verrà effettuato l'aggiornamento non sarà possibile effettare "
                                "alcuna stampa in 'originale' nè effettuare l'invio di dati.")},
                QStringLiteral("Pratica da aggiornare"));
        return false;
    }
    informa({QStringLiteral("Non è stato possibile stabilire se la pratica rientra tra quelle spostate sul 2007."),
             QStringLiteral("E' possibile ritentare l'operazione. Se il problema persiste occorre contattare "
                            "l'assistenza tecnica riportando questo messaggio."),
             QStringLiteral("Non è possibile effettare alcuna stampa in 'originale' nè effettuare l'invio di dati.")},
            QStringLiteral("Controllo non effettuato."));
    return false;
}
