#include "rendiconto/AuditorRequestReadiness.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "maintenance/ApprovedExpenseReload.h"
#include "maintenance/PartnerDelegationReload.h"
#include "maintenance/ReloadMessages.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "printchecks/CoherenceCheck.h"
#include "receipts/ConnectionScope.h"
#include "receipts/DossierAlignment.h"
#include "receipts/ReceiptsLink.h"
#include "rendiconto/AttendanceRecalculation.h"
#include "rendiconto/FinalReportDownload.h"
#include "rendiconto/FinalReportWindow.h"
#include "rendiconto/RendicontoGlobals.h"
#include "services/ApprenticeshipYearCheck.h"
#include "services/DecodingTableInstall.h"
#include "services/DossierDataDownload.h"
#include "services/OperatorCodeCheck.h"
#include "services/PartnerDelegationDownload.h"

#include <QDir>

namespace {

const QString kNomeElenco = QStringLiteral("ElencoVariazioneAllievi.txt");
const QString kTitoloRichiesta = QStringLiteral("KL5500 - Richiesta Revisore.");
const QString kTitoloSpese = QStringLiteral("Impossibile procedere con i controlli sulle spese.");

void informa(const QStringList& righe, const QString& titolo) {
    kl::MsgBox(righeMessaggio(righe), kl::vbInformation, titolo);
}

// Runs a step; an unexpected error of it is told, naming the step, and
// stops the chain (false).
template <class Passo>
bool passo(const QString& nome, Passo&& esegui) {
    try {
        return esegui();
    } catch (const kl::AppError& e) {
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("Errore ") + QString::number(e.number()) + QStringLiteral(" - ") +
                            e.description(),
                        QStringLiteral("durante il passo '") + nome + QStringLiteral("' della richiesta del revisore."),
                        QStringLiteral("La richiesta non può proseguire.")}),
                   kl::vbCritical, kTitoloRichiesta);
        return false;
    }
}

// Steps 1 to 4: the refusals that look at the dossier's state only.
bool richiestaAmmessa() {
    if (g_Autocertificato == QLatin1String("N")) {
        kl::MsgBox(QStringLiteral("La pratica selezionata non prevede la richiesta del revisore."));
        return false;
    }
    if (g_ModoEsecuzione == QLatin1String("FUNZIONARIO")) {
        kl::MsgBox(QStringLiteral("La modalità 'FUNZIONARIO' non prevede l'accesso a questa sezione."),
                   kl::vbInformation, QStringLiteral("Modalità funzionario"));
        return false;
    }
    if (g_RendicontoTrasmesso) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica +
                                       QStringLiteral(" è già avvenuta la Stampa del modello R1 in originale."),
                                   QStringLiteral("Non è possibile nè necessario effettuare questa trasmissione.")}));
        return false;
    }
    if (g_ConsuntivoTrasmesso &&
        kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica +
                                       QStringLiteral(" sono già avvenute sia la stampa che la trasmissione dei dati "
                                                      "di consuntivo."),
                                   QStringLiteral("Procedere comunque?")}),
                   kl::vbYesNo, QStringLiteral("Richiesta già effettuata")) != kl::Answer::Yes)
        return false;
    return true;
}

// Steps 9 to 15: approved expenses, section 1, client companies, receipts,
// seats.
bool speseESezioni(FinestraRendiconti& finestra) {
    kl::MsgBox(righeMessaggio({QStringLiteral("Per poter procedere deve essere effettuata una verifica sulle spese "
                                              "approvate."),
                               QStringLiteral("(E' necessario che la connessione ad internet si attiva).")}));
    if (!ScaricaDatiPratiche(finestra, InterruttoreTest::SceltaDatabase)) {
        informa(RigheScaricoNonRiuscito(QStringLiteral("sulle spese approvate.")), kTitoloSpese);
        return false;
    }
    if (!AggiornaSpeseDaScarico()) {
        informa(RigheSituazioneNonAggiornata(QStringLiteral("delle spese"), QStringLiteral("dal menù principale."),
                                             QStringLiteral("Non è possibile procedere con l'invio.")),
                QStringLiteral("Controllo spese"));
        return false;
    }
    if (!VerificaAttivitaRendicontate(g_NumPratica)) {
        kl::MsgBox(QStringLiteral("Richiesta non permessa: Prima di richiedere un revisore è necessario compilare "
                                  "completamente la sezione relativa ai dati di consuntivo."),
                   kl::vbInformation, kTitoloRichiesta);
        return false;
    }
    if (PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica) &&
        !CommittentiTuttiGestiti(g_NumPratica)) {
        kl::MsgBox(QStringLiteral("Richiesta non permessa: Prima di richiedere un revisore è necessario compilare "
                                  "completamente la sezione relativa ai dati di consuntivo a livello di committente."),
                   kl::vbInformation, kTitoloRichiesta);
        return false;
    }
    if (!VerificaGiustificativiQuietanzati() &&
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("Attenzione: è stata rilevata la presenza di giustificativi non "
                                       "quietanzati."),
                        QStringLiteral("Il revisore potrà riconoscere solo le quote parte dei giustificativi "
                                       "la cui data di quietanza è valorizzata."),
                        QStringLiteral("Dopo l'invio della richiesta del revisore NON sarà piu' possibile "
                                       "inserire la data di quietanza."),
                        QStringLiteral("Si desidera procedere comunque alla richiesta di intervento del "
                                       "revisore?")}),
                   kl::vbYesNo | kl::vbInformation,
                   QStringLiteral("Controllo quietanza giustificativi.")) != kl::Answer::Yes)
        return false;
    if (!VerificaDatiSedeRendiconto()) {
        kl::MsgBox(QStringLiteral("I dati della sede Amministrativa non sono presenti."));
        return false;
    }
    return true;
}

// Step 16, while the tables were not updated in this program run.
bool tabelleDecodifica(const std::function<bool()>& mostraAggiornamentoTabelle) {
    return TabelleDecodificaAggiornate(QStringLiteral("consuntivo"), mostraAggiornamentoTabelle);
}

// g_dbVX7310 closed however the steps that hold it end.
struct ChiusuraDbVX7310 {
    ~ChiusuraDbVX7310() { ChiudiDbVX7310(); }
};

// Steps 17 to 23: the receipts database held exclusively for the partner
// and delegation download and reloads.
bool partnerEDeleghe(FinestraRendiconti& finestra) {
    kl::MsgBox(
        QStringLiteral("E' necessario effettuare un controllo sulle eventuali variazioni dei Partner e delle "
                       "Deleghe."));
    if (!VerificaAperturaDB()) return false;
    ChiudiConnessioneVX7310();
    ChiusuraDbVX7310 chiusura;
    ApriDbVX7310();
    return PartnerEDelegheVerificati([&finestra] { return ScaricaPartnerEdelegheVX7310(finestra); });
}

// Step 25's sub-steps: the trainees and enrolments downloaded again, the
// attendance hours recomputed, the changes told.
bool allieviEPresenze(FinestraRendiconti& finestra) {
    informa({QStringLiteral("Verrà ora effettuato l'aggiornamento degli allievi iscritti alle attività della pratica."),
             QStringLiteral("(Potrebbero essere state effettuate variazioni successivamente allo scarico dei dati del "
                            "'Rendiconto').")},
            QStringLiteral("Controllo iscrizioni"));
    if (!ScaricaAllieviEdIscrizioni(finestra)) {
        informa({QStringLiteral("A causa di un errore non è stato possibile verificare se i dati delle frequenze sono "
                                "aggiornati."),
                 QStringLiteral("E' possibile ritentare l'operazione, se il problema persiste è necessario contattare "
                                "l'assistenza "),
                 QStringLiteral("riportando questo messaggio.")},
                QStringLiteral("Verifica allievi non effettuabile"));
        return false;
    }
    ContestoCaricamentoRend& contesto = finestra.caricamento();
    QString variate;
    if (!passo(QStringLiteral("RicalcolaOrePresenzaPratica"), [&] {
            variate = RicalcolaOrePresenzaPratica(contesto, false);
            return true;
        }))
        return false;
    if (!variate.isEmpty())
        informa({QStringLiteral("E' stato effettuato il ricalcolo delle ore di presenza in base al numero di ore "
                                "specificato a consuntivo ed ai valori di Ore Assenza, Ore Credito Formativo, Ore "
                                "Riduzione appena aggiornanti."),
                 QStringLiteral("I nuovi valori differiscono da quelli precedentemente salvati."),
                 QStringLiteral("E' bene prenderne visione prima di procedere con la stampa del consuntivo."),
                 QStringLiteral("Una volta effettuata la stampa infatti, non sarà piu' possibile aggiornare i dati "
                                "delle frequenze."),
                 variate},
                QStringLiteral("Calcolo ore presenza"));

    const QString& orePresenza = contesto.ElencoOrePresenzaVariate;
    if (g_ElencoAllieviNuovi.isEmpty() && g_ElencoIscrizioniVariate.isEmpty() && orePresenza.isEmpty()) {
        informa({QStringLiteral("Il controllo sugli allievi iscritti è stato effettuato, non sono state individuate "
                                "variazioni."),
                 QStringLiteral("E' possibile procedere con la stampa/trasmissione del Consuntivo e l'invio della "
                                "Richiesta del revisore.")},
                QStringLiteral("Situazione allievi invariata."));
        return true;
    }
    QString percorso;
    if (!passo(QStringLiteral("ScriviElencoVariazioneAllievi"), [&] {
            percorso = ScriviElencoVariazioneAllievi(g_ElencoAllieviNuovi, g_ElencoIscrizioniVariate, orePresenza);
            return true;
        }))
        return false;
    informa({QStringLiteral("I dati delle iscrizioni sono stati aggiornati, sono state rilevate alcune variazioni."),
             QStringLiteral("Prima di proseguire con la stampa del consuntivo è consigliabile prenderne visione."),
             QStringLiteral("L'elenco delle variazioni è stato salvato nel file"), QDir::toNativeSeparators(percorso),
             QStringLiteral("(a video potrebbe risultare troncato nel caso fosse troppo lungo):"), QString(),
             g_ElencoAllieviNuovi + kACapo + g_ElencoIscrizioniVariate + kACapo + orePresenza},
            QStringLiteral("Situazione allievi variata"));
    return true;
}

bool catena(FinestraRendiconti& finestra, const std::function<bool()>& mostraAggiornamentoTabelle) {
    if (!richiestaAmmessa()) return false;
    OpzioniCambioCodice cambioCodice;
    cambioCodice.rifiutoSuTreRighe = true;
    if (!ControllaCambioCodiceOperatore(finestra, cambioCodice)) return false;
    if (g_RevisoreRichiesto && !g_ConsuntivoStampato)
        kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica +
                                       QStringLiteral(" la Richiesta del Revisore è già stata inviata,"),
                                   QStringLiteral("non è possibile effettuare nuove trasmissioni."),
                                   QStringLiteral("Eventuali variazioni dovranno essere comunicate direttamente al "
                                                  "funzionario competente.")}));
    if (VerificaAnnoApprendistatoDovuta() &&
        !AnnoApprendistatoVerificato(finestra, QStringLiteral("Si rende necessario riscaricarle dal menù principale in "
                                                              "modo da allineare i dati con quelli presenti negli "
                                                              "archivi centrali.")))
        return false;
    if (g_ConsuntivoStampato) return true;

    if (!passo(QStringLiteral("verifica delle spese approvate"), [&] { return speseESezioni(finestra); })) return false;
    if (!passo(QStringLiteral("aggiornamento delle tabelle di decodifica"),
               [&] { return tabelleDecodifica(mostraAggiornamentoTabelle); }))
        return false;
    if (!passo(QStringLiteral("verifica dei Partner e delle Deleghe"), [&] { return partnerEDeleghe(finestra); }))
        return false;
    if (!passo(QStringLiteral("ControllaCoerenzaDatiStampa"), [] { return ControllaCoerenzaDatiStampa(); }))
        return false;
    if (g_ConsuntivoStampato) return true;
    if (!passo(QStringLiteral("aggiornamento degli allievi"),
               [&] { return !DirettivaObbligoFineCorso() || allieviEPresenze(finestra); }))
        return false;
    kl::MsgBox(righeMessaggio({QStringLiteral("Si precisa  che, una volta prodotta la stampa del consuntivo,"),
                               QStringLiteral(" non potrà piu' essere modificato alcun dato relativo al consuntivo."),
                               QStringLiteral("Verificare pertanto i dati relativi al frontespiszio ed alle"),
                               QStringLiteral(" sezioni 1, 2, 3, 4, 5a, 5b e 5c (rilevazione giustificativi)")}));
    return true;
}

}  // namespace

bool RichiestaRevisoreConsentita(FinestraRendiconti& finestra,
                                 const std::function<bool()>& mostraAggiornamentoTabelle) {
    return passo(QStringLiteral("RichiestaRevisore"), [&] { return catena(finestra, mostraAggiornamentoTabelle); });
}

bool VerificaAttivitaRendicontate(const QString& NumPratica) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(NumPratica) +
                      QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto +
                      QStringLiteral(" AND (Rendicontato = '' OR Rendicontato IS NULL)")) == 0;
}

bool VerificaGiustificativiQuietanzati() {
    try {
        ConnessioneVX7310Scope connessione(QStringLiteral("MULTIUTENZA"));
        const auto rs =
            g_cnVX7310
                ->openRecordset(QStringLiteral(
                                    "SELECT Count(*) FROM QryRiepilogo WHERE DataQuietanza IS NULL AND NumPratica = ") +
                                    sqlTesto(g_NumPratica) + QStringLiteral(" AND ProgrGiustificativo <> '000000'"),
                                kl::RecordsetType::Snapshot);
        const bool quietanzati = rs->field(0).numberValue() == 0;
        rs->close();
        return quietanzati;
    } catch (const kl::AppError& e) {
        kl::MsgBox(
            righeMessaggio({QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                            QStringLiteral("Mentre si cercava di determinare se tutti i giustificativi "
                                           "collegati alla pratica sono quietanzati"),
                            QStringLiteral("ai fini del controllo verrà considerato che questi non lo siano.")}));
        return false;
    }
}

QString ScriviElencoVariazioneAllievi(const QString& allieviNuovi, const QString& iscrizioniVariate,
                                      const QString& orePresenzaVariate) {
    const QString percorso = kl::inProgramFolder(kNomeElenco);
    kl::textfile::writeLines(percorso, {allieviNuovi, iscrizioniVariate, orePresenzaVariate});
    return percorso;
}
