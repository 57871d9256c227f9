#include "menu/FinalReportCommand.h"

#include "core/ActivityCounts.h"
#include "core/DirectivePredicates.h"
#include "core/DossierKey.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/PeriodRegisters.h"
#include "core/RecordQueries.h"
#include "maintenance/ForcedClosingRecords.h"
#include "menu/DeclarationChecks.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/FinalReportHub.h"
#include "services/EndOfCourseCheck.h"

#include <optional>

namespace final_report_command {

bool debugEsatto() { return kl::rawCommandLine() == QLatin1String("DEBUG"); }

// Steps 1 to 4; False when the command ends. `apriSubito` is set when the
// developer forced the closing declaration and the window opens at once.
bool controlliIniziali(const FinestreComando& finestre, bool& apriSubito) {
    apriSubito = false;
    if (!VerificaTabellaDirettiva()) {
        kl::MsgBox(
            QStringLiteral("La tabella delle direttive non è aggiornata. Sarà possibile accedere a questa "
                           "sezione solo dopo avere effettuato l'aggiornamento delle tabelle di decodifica."));
        return false;
    }
    if (!ControllaRiduzioneParametri()) return false;
    // Every directive of the table, not only the current one.
    if (EsistonoRecord(QStringLiteral("SELECT CodDiret FROM Direttiva WHERE CodDiret <> 14 AND CodDiret <> 19 AND "
                                      "(TotContrConsuntivo = '' OR TotContrConsuntivo IS NULL)"))) {
        kl::MsgBox(
            QStringLiteral("Deve essere effettuato l'aggiornamento delle tabelle di decodifica utilizzando "
                           "l'opzione 'Aggiorna Base Dati'."));
        eseguiPasso(finestre.scarica);
        return false;
    }
    if (DirettivaObbligoChiusura(g_CodDiret, g_AnnGest.trimmed().toInt()) && !VerificaSpeseChiusuraTrasmesse()) {
        kl::MsgBox(QStringLiteral("La direttiva ") + QString::number(g_CodDiret) + QStringLiteral(" - ") + g_AnnGest +
                       QStringLiteral(" prevede l'obbligo della Comunicazione di Chiusura.\r\nPer la pratica ") +
                       g_NumPratica + QStringLiteral(" questa non risulta essere stata inviata."),
                   kl::vbInformation, QStringLiteral("Accesso al Rendiconto non consentito"));
        if (debugEsatto() &&
            kl::MsgBox(QStringLiteral("Sei in modalità DEBUG, vuoi forzare l'avvenuta stampa e trasmissione?"),
                       kl::vbYesNo, QStringLiteral("Registra Stampa e TX.")) == kl::Answer::Yes) {
            ForzaStampaTrasmissioneChiusura(g_NumPratica, g_AnnoSolare.trimmed().toInt());
            apriSubito = true;
            return true;
        }
        return false;
    }
    return true;
}

// Step 9; False when the command ends.
bool fineCorso(FinestraServizi& servizi) {
    if (debugEsatto()) kl::MsgBox(QStringLiteral("Bypassare con alt + ctrl + pausa 'If ObbligoFineCorso Then', STOP?"));
    if (!DirettivaObbligoFineCorso() || !ElencaAttivitaSenzaFineCorso(g_NumPratica)) return true;
    if (!ControllaFineCorsoPratica(servizi)) {
        kl::MsgBox(
            QStringLiteral("Non è possibile accedere alla sezione del rendiconto. Occorre effettuare la "
                           "comunicazione di fine corso di tutte le attività della pratica"));
        return false;
    }
    if (EsisteRendiconto())
        kl::MsgBox(QStringLiteral("La situazione dei corsi, relativamente al fine corso, non è aggiornata.\r\n"
                                  "Utilizzare la funzione di aggiornamento pratica presente all'interno della "
                                  "sezione rendiconto."),
                   kl::vbInformation, QStringLiteral("Verifica fine corso."));
    return true;
}

// Step 11: some activity of the dossier has none of its three hour fields.
bool oreMancanti() {
    return EsistonoRecord(
        QStringLiteral("SELECT Corsi.IdAttivita FROM Corsi INNER JOIN Direttiva ON "
                       "(Corsi.CodDiret = Direttiva.CodDiret AND Corsi.AnnGest = Direttiva.AnnGest)") +
        QStringLiteral(" WHERE ") + condizionePraticaOperatore(QStringLiteral("Corsi")) +
        QStringLiteral(" AND Corsi.OreTeoria IS NULL AND Corsi.OrePratica IS NULL AND "
                       "Corsi.OreStage IS NULL"));
}

}  // namespace final_report_command

bool VerificaTabellaDirettiva() {
    const kl::Variant conteggio =
        primoValore(QStringLiteral(
                        "Select count(*) as NumRec FROM Direttiva WHERE TipoCreaOperazione='' or TipoCreaOperazione "
                        "is null"),
                    QStringLiteral("NumRec"));
    return kl::CLng(conteggio) == 0;
}

void ComandoRendiconto(FinestraServizi& servizi, const FinestreComando& finestre) {
    using namespace final_report_command;
    bool apriSubito = false;
    if (!controlliIniziali(finestre, apriSubito)) return;
    if (apriSubito) {
        eseguiPasso(finestre.apri);
        return;
    }
    // The final-report state of the dossier decides (step 5).
    const std::optional<bool> trasmesso = RendicontoTrasmessoPrimaAttivita();
    if (!trasmesso) {
        kl::MsgBox(QStringLiteral("Nessuna attività non soppressa associata alla pratica selezionata. La fase di "
                                  "rendiconto finale non è disponibile."),
                   kl::vbInformation, QStringLiteral("Rendiconto non disponibile"));
        return;
    }
    if (*trasmesso) {
        eseguiPasso(finestre.apri);
        return;
    }
    if (!g_RAmmesso) {
        kl::MsgBox(QStringLiteral("Per la pratica selezionata non è prevista la possibilità di rendicontazione finale"),
                   kl::vbExclamation, QStringLiteral("RENDICONTO"));
        return;
    }
    if (g_ProvPratica.isEmpty()) {
        kl::MsgBox(QStringLiteral("La pratica attualmente selezionata è stata scaricata prima dell'aggiornamento della "
                                  "procedura all'attuale ") +
                       g_Versione +
                       QStringLiteral(". Per accedere al rendiconto finale occorre prima riscaricare la pratica."),
                   kl::vbInformation, QStringLiteral("KL5500"));
        return;
    }
    if (g_CodDiret == 13) ChiudiCorsiPratica(g_NumPratica);
    if (!fineCorso(servizi)) return;
    if (g_Decentrato == QLatin1String("M")) {
        if (!EsisteStampaPeriodo(QStringLiteral("C"))) {
            kl::MsgBox(QStringLiteral("E' necessario compilare e stampare la certificazione di chiusura per la pratica "
                                      "selezionata prima di poterne effettuare il rendiconto"),
                       kl::vbExclamation, QStringLiteral("RENDICONTO"));
            return;
        }
        eseguiPasso(finestre.apri);
    } else if (g_Decentrato == QLatin1String("P")) {
        if (oreMancanti()) {
            kl::MsgBox(QStringLiteral("La pratica attualmente selezionata è stata scaricata prima dell'aggiornamento "
                                      "della procedura all'attuale versione. Per accedere al rendiconto finale "
                                      "occorre prima riscaricare la pratica."),
                       kl::vbInformation, QStringLiteral("KL5500"));
            return;
        }
        eseguiPasso(finestre.apri);
    }
}
