#include "menu/TransmissionCommand.h"

#include "core/DirectivePredicates.h"
#include "core/DossierState.h"
#include "core/Globals.h"
#include "maintenance/ApprovedExpenseReload.h"
#include "menu/DeclarationSendChecks.h"
#include "platform/ui/Dialogs.h"
#include "services/DossierDataDownload.h"
#include "services/EndOfCourseCheck.h"
#include "services/OperatorCodeCheck.h"
#include "services/SystemDate.h"
#include "services/TransmittedChecks.h"

namespace transmission_command {

bool chiusura() { return g_Quadrimestre == QLatin1String("C"); }

// Steps 2 to 4; False when the command ends.
bool controlliContesto() {
    if (!PeriodoContestoAmmesso()) {
        kl::MsgBox(QStringLiteral("Non è possibile effettuare la trasmissione per il periodo ") + g_Quadrimestre +
                       QStringLiteral("/") + g_AnnoSolare +
                       QStringLiteral(".\r\nNon vi è coerenza tra il quadrimestre e l'anno solare selezionati e "
                                      "l'anno gestione della pratica (") +
                       g_AnnGest +
                       QStringLiteral(").\r\nPer maggiori dettagli consultare il paragrafo 'CONTROLLO DI COERENZA' "
                                      "nella sezione \r\n'IMPOSTAZIONE CRITERI' della guida in linea."),
                   kl::vbInformation, QStringLiteral("Controllo coerenza periodo"));
        return false;
    }
    if (kl::MsgBox(QStringLiteral("Per poter effettuare la trasmissione è necessario procedere ad\r\nuna serie di "
                                  "verifiche sui dati presenti negli archivi centrali.\r\n(prima di proseguire "
                                  "verificare che la connessione ad internet sia attiva).\r\nProcedere?"),
                   kl::vbYesNo | kl::vbInformation, QStringLiteral("Controllo trasmissione")) != kl::Answer::Yes)
        return false;
    return ControllaMaturatoCommittenti(true);
}

// Steps 5 to 8; False when the command ends.
bool controlliCentrali(FinestraServizi& servizi) {
    switch (VerificaPeriodoNonTrasmesso(servizi)) {
    case EsitoPeriodo::NonTrasmesso: break;
    // Any answer but "not transmitted" refuses the send; an accepted reply
    // holding neither text is told so too, never a silent stop.
    case EsitoPeriodo::GiaTrasmesso:
    case EsitoPeriodo::NessunoDeiDue:
        kl::MsgBox(QStringLiteral("Per la pratica ") + g_NumPratica + QStringLiteral(" il periodo ") + g_Quadrimestre +
                   QStringLiteral(" - ") + g_AnnoSolare +
                   QStringLiteral("\r\nrisulta già essere presente sugli archivi centrali.\r\nNon è possibile "
                                  "procedere ad un nuovo invio."));
        return false;
    // No answer: a failed call has been reported; the period's state is
    // not known, so nothing is said about it.
    case EsitoPeriodo::NonVerificato: return false;
    }
    if (!ControllaCambioCodiceOperatore(servizi)) return false;
    if (!ScaricaDatiPratiche(servizi)) {
        kl::MsgBox(QStringLiteral("A causa di una anomalia non è possibile effettuare la verifica sulle spese "
                                  "approvate.\r\nPotrebbe trattarsi di un problema temporaneo di connessione.\r\nE' "
                                  "opportuno riprovare tra qualche minuto.\r\nSe il problema persiste, contattare "
                                  "l'assistenza tecnica riportano questo messaggio."),
                   kl::vbInformation, QStringLiteral("Impossibile procedere con i controlli sulle spese."));
        return false;
    }
    if (!AggiornaSpeseDaScarico()) {
        kl::MsgBox(QStringLiteral("Per la pratica ") + g_NumPratica +
                       QStringLiteral(" la situazione delle spese \r\nnon risulta aggiornata.\r\nE' necessario "
                                      "riscaricare la pratica dal menù principale.\r\nIn questo modo "
                                      "l'appplicativo effettuerà, se possibile, la correzione\r\nautomatica e "
                                      "fornirà (in ogni caso) indicazioni su come procedere.\r\nNon è possibile "
                                      "procedere con l'invio."),
                   kl::vbInformation, QStringLiteral("Controllo spese"));
        return false;
    }
    return true;
}

// Steps 10 and 11 of the closing declaration; False when the command ends.
bool controlliChiusura(FinestraServizi& servizi) {
    if (!ControllaFineCorsoPratica(servizi)) return false;
    if (DirettivaObbligoFineCorso())
        kl::MsgBox(QStringLiteral("Per tutte le attività della pratica risulta essere avvenuta la comunicazione di "
                                  "Fine Corso."),
                   kl::vbInformation, QStringLiteral("Controllo superato"));
    else
        kl::MsgBox(QStringLiteral("Controllo fine corso superato. E' possibile procedere con gli altri controlli."),
                   kl::vbInformation, QStringLiteral("Controllo fine corso."));
    const QString anno = ScaricaDataSistema(servizi, g_AnnGest, g_NumPratica);
    if (anno.isEmpty()) return false;
    if (anno == g_AnnoSolare) return true;
    kl::MsgBox(QStringLiteral("L'anno solare della dichiarazione di chiusura deve corrispondere all'annualità "
                              "corrente (") +
                   anno + QStringLiteral(")."),
               kl::vbInformation, QStringLiteral("Verifica coerenza Anno Solare/Anno Corrente"));
    if (kl::MsgBox(QStringLiteral("La dichiarazione di chiusura è stata inserita su un anno solare non corretto (") +
                       g_AnnoSolare +
                       QStringLiteral(").\r\nScegliendo 'Sì' verrà effettuato l'aggiornamento automatico dell'anno "
                                      "solare (") +
                       anno + QStringLiteral(").\r\nProcedere con la correzione automatica?"),
                   kl::vbYesNo,
                   QStringLiteral("DPS di chiusura - Correzione dell'anno solare selezionato.")) != kl::Answer::Yes)
        return true;
    if (CorreggiAnnoSolareChiusura(anno))
        kl::MsgBox(QStringLiteral("L'operazione di aggiornamento è stata effettuata.\r\nE' stato impostato come Anno "
                                  "Solare (anche nella Impostazione Criteri) il ") +
                       anno + QStringLiteral("."),
                   kl::vbInformation, QStringLiteral("Aggiornamento anno solare su DPS chiusura."));
    return false;
}

}  // namespace transmission_command

bool ControllaDatiInvio(const FinestreComando& finestre) {
    if (const EsitoTuttiGestiti esito = VerificaTuttiGestiti(); esito != EsitoTuttiGestiti::Tutte) {
        if (esito == EsitoTuttiGestiti::Errore) return false;
        kl::MsgBox(QStringLiteral("Per poter trasmettere e stampare l'Autocertificazione Spese / Chiusura occorre "
                                  "effettuare la Dichiarazione Costi / Chiusura per tutte le attività formative "
                                  "della pratica selezionata."),
                   kl::vbCritical, QStringLiteral("Operazione non effettuabile."));
        return false;
    }
    if (!ControlliImportiDichiarati(finestre,
                                    {QStringLiteral("Operazione non effettuabile"),
                                     QStringLiteral("Possibile anomalia dati. Operazione effettuabile su conferma."),
                                     QStringLiteral("Procedere comunque?")}))
        return false;
    eseguiPasso(finestre.fineAttesa);
    if (PraticaContestoGestisceCommittenti() && !EsistonoCommittentiPeriodo()) {
        kl::MsgBox(QStringLiteral("La dichiarazione periodo selezionato non è stato gestito con la versione "
                                  "aggiornata dell'applicativo.\r\nMancano i dati degli allievi a livello di "
                                  "committente."),
                   kl::vbExclamation, QStringLiteral("Stampa non effettuabile"));
        return false;
    }
    return true;
}

void ComandoInvia(FinestraServizi& servizi, const FinestreComando& finestre) {
    using namespace transmission_command;
    eseguiPasso(finestre.notaInformativa);
    if (!controlliContesto()) return;
    if (!controlliCentrali(servizi)) return;
    if (!ControllaDatiInvio(finestre)) return;
    if (chiusura() && !controlliChiusura(servizi)) return;
    eseguiPasso(finestre.apri);
}
