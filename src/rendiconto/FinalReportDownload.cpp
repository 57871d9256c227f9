#include "rendiconto/FinalReportDownload.h"

#include "core/ClientCompanyPredicates.h"
#include "core/Globals.h"
#include "core/IdentityQuery.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ReplyContainer.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/FinalReportLoad.h"
#include "rendiconto/FinalReportWindow.h"
#include "rendiconto/LoadUnit.h"
#include "services/ApprenticeshipYearCheck.h"
#include "services/ServiceGlobals.h"
#include "services/ServiceProtocol.h"
#include "services/VersionCheck.h"

#include <QFile>

#include <functional>

namespace {

const QString kContenitore = QStringLiteral("tmpFiles.tx1");

// One download of the window at a time.
bool g_ScaricoInCorso = false;

class ScaricoInCorso {
public:
    ScaricoInCorso() : rifiutato_(g_ScaricoInCorso) { g_ScaricoInCorso = true; }
    ~ScaricoInCorso() {
        if (!rifiutato_) g_ScaricoInCorso = false;
    }
    ScaricoInCorso(const ScaricoInCorso&) = delete;
    ScaricoInCorso& operator=(const ScaricoInCorso&) = delete;
    bool rifiutato() const { return rifiutato_; }

private:
    bool rifiutato_;
};

// The procedure's error trap around one step: false when the step failed
// and is not run again (the failure has been shown).
class Trappola {
public:
    Trappola(FinestraRendiconti& finestra, const char* procedura) : finestra_(finestra), procedura_(procedura) {}
    bool operator()(const std::function<void()>& passo) {
        kl::DebugRetry ripeti(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug);
        ripeti.onError([this](const kl::AppError& e) {
            finestra_.mostraAttesa(false);
            kl::MsgBox(QStringLiteral("Errore in '") + QLatin1String(procedura_) + QStringLiteral("': ") +
                           e.description() + QStringLiteral(" - ") + QString::number(e.number()),
                       kl::vbCritical, QStringLiteral("Viduv KORAL55"));
        });
        return ripeti.run(passo);
    }

private:
    FinestraRendiconti& finestra_;
    const char* procedura_;
};

void rimuovi(const QString& nome) {
    const QString percorso = rendiconto::fileProgramma(nome);
    if (QFile::exists(percorso) && !QFile::remove(percorso)) kl::raiseError(kl::err::PermissionDenied, percorso);
}

void statoLinea(FinestraRendiconti& finestra, const QString& testo) {
    AvanzamentoRendiconto& a = finestra.caricamento().avanzamento;
    a.impostaDidascalia(testo);
    a.ridisegnaAttesa();
}

void mostraAttesaConClessidra(FinestraRendiconti& finestra) {
    finestra.mostraAttesa(true);
    finestra.caricamento().avanzamento.impostaValore(1);
    PuntatoreAttesa();
}

void fine(FinestraRendiconti& finestra) {
    PuntatoreNormale();
    finestra.mostraAttesa(false);
}

bool rendicontoPresente() {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT GrupOpe FROM Rendiconti WHERE GrupOpe = ") +
                                                  sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") +
                                                  QString::number(g_Operatore) + QStringLiteral(" AND AnnGest = ") +
                                                  sqlTesto(g_AnnGest) + QStringLiteral(" AND NumPratica = ") +
                                                  sqlTesto(g_NumPratica),
                                              kl::RecordsetType::Snapshot);
    const bool presente = !rs->eof();
    rs->close();
    return presente;
}

QString avvisoConnessione() {
    return QStringLiteral("Attivazione collegamento con Internet.") + kACapo +
           QStringLiteral("Procedere solo dopo aver aperto la connessione ") + kACapo +
           QStringLiteral("con il vostro Provider");
}

// Step 5 of the download: true when the download may go on.
bool controlloApprendistato(FinestraRendiconti& finestra) {
    kl::MsgBox(QStringLiteral("La pratica selezionata appartiene alla Direttiva Apprendistato. Nell'ambito di questa "
                              "direttiva alcune pratiche riferite all'anno gestione 2005 sono state spostate sul "
                              "2007.") +
                   kACapo +
                   QStringLiteral("Si rende necessario verificare se la pratica selezionata debba essere "
                                  "aggiornata."),
               kl::vbInformation, QStringLiteral("Controllo variazione anno gestione Apprendistato."));
    QString anno = VerificaAnnoGestioneApprendistato(finestra);
    if (g_ModoEsecuzione == QLatin1String("DEBUG") &&
        kl::MsgBox(QStringLiteral("L'anno gestione dell'attività è ") + anno + QStringLiteral(" vuoi forzare '2007'?"),
                   kl::vbYesNo, QStringLiteral("Forzatura dati")) == kl::Answer::Yes)
        anno = QStringLiteral("2007");
    if (anno == QLatin1String("2007")) {
        kl::MsgBox(QStringLiteral("La pratica ") + g_NumPratica +
                       QStringLiteral(" rientra tra quelle ribaltate sull'anno gestione 2007.") + kACapo +
                       QStringLiteral("Per le attività della pratica sono variati l'anno gestione ed il progressivo "
                                      "attività.") +
                       kACapo +
                       QStringLiteral("Si rende necessario riscaricarle dal menù principale in modo da allineare i "
                                      "dati con quelli presenti negli archivi centrali.") +
                       kACapo +
                       QStringLiteral("Fino a quando non verrà effettuato l'aggiornamento non sarà possibile "
                                      "effettare alcuna stampa in 'originale' nè effettuare l'invio di dati."),
                   kl::vbInformation, QStringLiteral("Controllo aggiornamento anno gestione Apprendistato"));
        return false;
    }
    if (anno == QLatin1String("2005")) {
        kl::MsgBox(QStringLiteral("Controllo effettuato. La pratica non rientra tra quelle interessate dalla "
                                  "variazione di P.O.R."),
                   kl::vbInformation, QStringLiteral("Controllo pratiche apprendistato 2005"));
        return true;
    }
    kl::MsgBox(QStringLiteral("Non è stato possibile stabilire se la pratica rientra tra quelle spostate sul 2007.") +
                   kACapo +
                   QStringLiteral("E' possibile ritentare l'operazione. Se il problema persiste occorre contattare "
                                  "l'assistenza tecnica riportando questo messaggio.") +
                   kACapo +
                   QStringLiteral("Non è possibile effettare alcuna stampa in 'originale' nè effettuare l'invio di "
                                  "dati."),
               kl::vbInformation, QStringLiteral("Controllo non effettuato."));
    return false;
}

QList<CampoQuery> queryRendiconto() {
    return {{QStringLiteral("gruppo"), g_GrupOpe},
            {QStringLiteral("codice"), QString::number(g_Operatore)},
            {QStringLiteral("annoGestione"), g_AnnGest},
            {QStringLiteral("numPratica"), g_NumPratica}};
}

// An accepted reply, without what precedes its first "#", written as the
// container and split into the program folder.
void separaRisposta(FinestraRendiconti& finestra, const QString& risposta) {
    rimuovi(kContenitore);
    kl::textfile::writeAll(kl::inProgramFolder(kContenitore),
                           risposta.mid(risposta.indexOf(u'#') + 1) + QStringLiteral("\r\n"));
    statoLinea(finestra, QStringLiteral("Elaborazione dati scaricati in corso ..."));
    SeparaFileScaricati();
}

// The judgement of a reply: accepted when the transfer completed and the
// reply holds no "ERRORE:" (any case), no server's page and, with
// `erroreCollegamento`, no "ERRORE nel collegamento" (any case). A refused
// one gets the failure report by its response code: after a transfer error
// (whose message, the certificate advice included, was shown meanwhile) the
// connection message or nothing more for 12045, else the server's page or
// text.
bool rispostaAccettata(const StatoTrasferimento& stato, bool erroreCollegamento) {
    const QString& risposta = stato.risposta;
    if (RispostaAccettata(risposta, stato.esito, kRifiutaPagineServer) &&
        !(erroreCollegamento && risposta.contains(QLatin1String("ERRORE nel collegamento"), Qt::CaseInsensitive)))
        return true;
    RapportoFallimento(stato.codice, risposta);
    PuntatoreNormale();
    return false;
}

// Posts the query, judges the reply and splits it when it is accepted:
// true then; a refusal has been reported.
bool postaESepara(FinestraRendiconti& finestra, const Destinazione& destinazione, const QList<CampoQuery>& query,
                  const QString& prefissoHost, bool erroreCollegamento) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    if (!InviaRichiesta(finestra, destinazione, query, prefissoHost)) {
        PuntatoreNormale();
        return false;
    }
    if (!rispostaAccettata(stato, erroreCollegamento)) return false;
    separaRisposta(finestra, stato.risposta);
    return true;
}

// The final-report request of the first download, through the bridge.
bool scaricaRendiconto(FinestraRendiconti& finestra) {
    const Destinazione destinazione = RisolviDestinazione({QStringLiteral("RENDICONTO"), TipoServizio::Ponte,
                                                           InterruttoreTest::SceltaDatabase, false},
                                                          finestra);
    return postaESepara(finestra, destinazione, queryRendiconto(), g_PrefissoUrlHost, true);
}

// The client-company request, direct, with the service password: the host
// prefix goes into the production URL only.
bool scaricaCommittenti(FinestraRendiconti& finestra) {
    const Destinazione destinazione = RisolviDestinazione({QStringLiteral("DATICOMMITTENTI"), TipoServizio::Diretto,
                                                           InterruttoreTest::SceltaDatabase, false},
                                                          finestra);
    const QString password = g_PasswordServizi.toUpper();
    if (password.contains(u'&') || password.contains(u'=')) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Impossibile inviare la richiesta al servizio ") + g_ServizioCorrente +
                       QStringLiteral(": la password dei servizi contiene il carattere \"&\" o \"=\", che il "
                                      "servizio non accetta."),
                   kl::vbCritical, QStringLiteral("Richiesta non inviata"));
        return false;
    }
    const QList<CampoQuery> query{{QStringLiteral("gruppo"), g_GrupOpe},
                                  {QStringLiteral("codice"), QString::number(g_Operatore)},
                                  {QStringLiteral("passwd"), password},
                                  {QStringLiteral("anno"), g_AnnGest},
                                  {QStringLiteral("pratica"), g_NumPratica}};
    return postaESepara(finestra, destinazione, query,
                        destinazione.lettera == QLatin1String("P") ? g_PrefissoUrlHost : QString(), false);
}

// Steps 14 to 16 of the first download, once the final-report reply is
// split; the load's outcome.
bool caricaScarico(FinestraRendiconti& finestra, Trappola& trappola) {
    bool completo = false;
    if (!trappola([&] {
            completo = PraticaGestisceCommittenti(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)), g_NumPratica) ||
                       g_Autocertificato == QLatin1String("S");
        }))
        return false;
    bool esito = false;
    if (completo) {
        bool accettata = false;
        if (!trappola([&] {
                rimuovi(kContenitore);
                mostraAttesaConClessidra(finestra);
                accettata = scaricaCommittenti(finestra);
            }))
            return false;
        if (!accettata) return false;
    }
    statoLinea(finestra, QStringLiteral("Elaborazione dati scaricati completata."));
    trappola([&] { esito = completo ? CaricaFileRendiconto(finestra) : CaricaFileRendicontoRidotto(finestra); });
    trappola([] { rimuovi(kContenitore); });
    return esito;
}

// How the steps before a request ended.
enum class Accesso {
    Fermo,     // stopped with True: version refused, apprenticeship year, identity
    Rinuncia,  // the login was given up: False
    Pronto,    // the request may follow
};

// After the connection notice: the version check, the apprenticeship-year
// check when asked for and due, the service login, the wait panel with the
// hourglass, and the identity.
Accesso accedi(FinestraRendiconti& finestra, Trappola& trappola, bool annoApprendistato) {
    bool prosegui = false;
    if (!trappola([&] { prosegui = ControllaVersioneApplicativo(finestra); }) || !prosegui) return Accesso::Fermo;
    if (annoApprendistato && VerificaAnnoApprendistatoDovuta() &&
        (!trappola([&] { prosegui = controlloApprendistato(finestra); }) || !prosegui)) {
        finestra.mostraAttesa(false);
        return Accesso::Fermo;
    }
    finestra.mostraAccessoServizi();
    if (g_Email.isEmpty()) return Accesso::Rinuncia;

    mostraAttesaConClessidra(finestra);
    if (!Brina2(finestra.trasferimento()).isEmpty()) return Accesso::Pronto;
    kl::MsgBox(QStringLiteral("Autenticazione non riuscita"), kl::vbCritical, QStringLiteral("Autenticazione"));
    fine(finestra);
    return Accesso::Fermo;
}

}  // namespace

void EliminaFileNonCaricati() {
    for (const char* nome : {"RenCorsi.tx1", "CorsiCodPercorso.txt", "Caratteristiche.txt", "Verbali.txt"})
        rimuovi(QLatin1String(nome));
}

bool ScaricoDati(FinestraRendiconti& finestra, bool forza) {
    const ScaricoInCorso occupato;
    if (occupato.rifiutato()) return false;
    Trappola trappola(finestra, "ScaricoDati");
    bool presente = false;
    if (!trappola([&] { presente = rendicontoPresente(); })) return false;
    if (presente && !forza) return true;

    if (kl::MsgBox(avvisoConnessione(), kl::vbOKCancel | kl::vbInformation, QStringLiteral("Scarico Dati")) !=
        kl::Answer::Ok) {
        fine(finestra);
        return false;
    }
    const Accesso accesso = accedi(finestra, trappola, true);
    if (accesso != Accesso::Pronto) return accesso == Accesso::Fermo;
    // From here on an error that the trap reports ends with False: the
    // window must not open on data that were never loaded.
    bool accettata = false;
    trappola([&] { accettata = scaricaRendiconto(finestra); });
    const bool esito = accettata && caricaScarico(finestra, trappola);
    fine(finestra);
    return esito;
}

bool ScaricaAllieviEdIscrizioni(FinestraRendiconti& finestra) {
    const ScaricoInCorso occupato;
    if (occupato.rifiutato()) return false;
    Trappola trappola(finestra, "ScaricaAllieviEdIscrizioni");
    kl::MsgBox(avvisoConnessione(), kl::vbOKOnly | kl::vbInformation, QStringLiteral("Scarico Dati"));
    const Accesso accesso = accedi(finestra, trappola, false);
    if (accesso != Accesso::Pronto) return accesso == Accesso::Fermo;
    StatoTrasferimento stato = finestra.statoTrasferimento();
    bool accettata = false;
    if (!trappola([&] {
            const Destinazione destinazione = RisolviDestinazione({QStringLiteral("RENDICONTO"), TipoServizio::Ponte,
                                                                   InterruttoreTest::VarianteTEST, false},
                                                                  finestra);
            accettata = InviaRichiesta(finestra, destinazione, queryRendiconto()) && rispostaAccettata(stato, false);
        }) ||
        !accettata) {
        fine(finestra);
        return false;
    }
    bool esito = false;
    trappola([&] {
        separaRisposta(finestra, stato.risposta);
        EliminaFileNonCaricati();
        if (g_ModoEsecuzione == QLatin1String("DEBUG"))
            kl::MsgBox(QStringLiteral("Se si deve intervenire sui file di testo scaricati è necessario farlo ora.") +
                       kACapo + QStringLiteral("(prima di chiudere questo messaggio)."));
        statoLinea(finestra, QStringLiteral("Elaborazione dati scaricati completata."));
        esito = CaricaFileAllieviEdIscrizioni(finestra);
    });
    trappola([] { rimuovi(kContenitore); });
    fine(finestra);
    return esito;
}
