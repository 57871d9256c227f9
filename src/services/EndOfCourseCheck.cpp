#include "services/EndOfCourseCheck.h"

#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ReplyContainer.h"
#include "platform/base/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "services/DebugAidsFineCorso.h"
#include "services/ServiceProtocol.h"

#include <QFile>

namespace end_of_course_check {

// The developer aids of the "DEBUG" run mode; a result ends the check.
std::optional<bool> aiutiDebug() {
    if (g_ModoEsecuzione != QLatin1String("DEBUG")) return std::nullopt;
    if (DirettivaL2OperazioniP()) {
        if (!EsistonoAttivitaSottoStato35()) return true;
        if (kl::MsgBox(QStringLiteral("Sei in modalità DEBUG, vuoi forzare lo stato avanzamneto a 35 per le attività "
                                      "della direttiva 82?"),
                       kl::vbYesNo, QStringLiteral("DEBUG")) == kl::Answer::Yes) {
            ForzaFineCorsoPerDebug();
            return true;
        }
        return std::nullopt;
    }
    if (kl::MsgBox(QStringLiteral("Sei in modalità DEBUG, vuoi bypasssare il controllo sulla presenza del fine corso?"),
                   kl::vbYesNo, QStringLiteral("DEBUG")) == kl::Answer::Yes)
        return true;
    return std::nullopt;
}

void rimuovi(const QString& nome) {
    const QString percorso = kl::inProgramFolder(nome);
    if (QFile::exists(percorso)) QFile::remove(percorso);
}

}  // namespace end_of_course_check

OpzioniFineCorso OpzioniFineCorsoCertificazione() {
    OpzioniFineCorso opzioni;
    opzioni.aiutiDebug = false;
    opzioni.test = InterruttoreTest::SceltaDatabase;
    opzioni.attivitaSconosciuteAnomalia = true;
    opzioni.titoloElenco = QStringLiteral("Controllo Fine corso");
    opzioni.introduzioneElenco = QStringLiteral("l'elenco è il seguente:");
    return opzioni;
}

bool ControllaFineCorso(FinestraServizi& finestra, const QString& NumPratica, const OpzioniFineCorso& opzioni) {
    using namespace end_of_course_check;
    if (opzioni.aiutiDebug) {
        if (const std::optional<bool> esito = aiutiDebug()) return *esito;
    }

    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    const Destinazione destinazione =
        RisolviDestinazione({QStringLiteral("NO_FINE_CORSO"), TipoServizio::Ponte, opzioni.test}, finestra);
    if (!InviaRichiesta(finestra, destinazione,
                        {{QStringLiteral("gruppo"), g_GrupOpe},
                         {QStringLiteral("codice"), QString::number(g_Operatore)},
                         {QStringLiteral("annoGestione"), g_AnnGest},
                         {QStringLiteral("v_pratica"), NumPratica}}))
        return false;

    const QString risposta = stato.risposta;
    if (risposta.isEmpty()) {
        kl::MsgBox(QStringLiteral(
                       "A causa di un errore nella risposta del server non è possibile effettuare la verifica "
                       "necessaria per poter proseguire le operazioni."),
                   kl::vbCritical, QStringLiteral("KL5500 - Controllo Fine Corso"));
        return false;
    }
    if (!RispostaAccettata(risposta, stato.esito, kRifiutaPagineServer)) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Si è verificato un errore. Non sarà possibile proseguire") + kACapo +
                       QStringLiteral("Verranno ora fornite uleriori informazioni."),
                   kl::vbCritical, QStringLiteral("Controllo Fine Corso"));
        RapportoFallimento(stato.codice, risposta);
        return false;
    }

    rimuovi(QStringLiteral("tmpFiles.tx1"));
    kl::textfile::writeAll(kl::inProgramFolder(QStringLiteral("tmpFiles.tx1")), risposta);
    finestra.mostraAttesa(true);
    // Only the file of this reply may answer: a list left by an earlier
    // check must not pass for it when this reply does not name the file.
    rimuovi(QStringLiteral("SenzaFineCorso.txt"));
    SeparaFileScaricati();
    finestra.mostraAttesa(false);
    rimuovi(QStringLiteral("tmpFiles.tx1"));
    PuntatoreNormale();

    const QString elenco = LeggiAttivitaSenzaFineCorso(opzioni.attivitaSconosciuteAnomalia);
    if (elenco.isEmpty()) return true;
    kl::MsgBox(righeMessaggio({QStringLiteral("E' stata effettuata la verifica dell'avvenuta comunicazione di 'fine "
                                              "corso'."),
                               QStringLiteral("Per le seguenti attività non risulta essere pervenuta tale "
                                              "comunicazione."),
                               QStringLiteral("(Nella cartella ") + kl::programFolder(),
                               QStringLiteral("è stato creato il file 'Attivita_senza_FC.txt')."),
                               opzioni.introduzioneElenco}) +
                   kACapo + elenco,
               kl::vbInformation | kl::vbOKOnly, opzioni.titoloElenco);
    return false;
}

bool ControllaFineCorsoPratica(FinestraServizi& finestra) { return ControllaFineCorso(finestra, g_NumPratica); }
