#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace kl {
class HttpTransfer;
}

// The one protocol by which every window talks to the region's central
// services. A call goes through these steps, each a function below:
//
//   1. RisolviDestinazione: identity element (identity-bound services), the
//      test-database choice or the "TEST" variant, URL resolution
//      (g_UrlServizio, g_ServizioCorrente, the bridge's URL);
//   2. InviaRichiesta: the query checked and put in the body (direct: the
//      query; bridge: URL "?" query, kept in g_ParametriServizio), the
//      window's reply text emptied, one POST with the three fixed header
//      lines, the wait (yielding) until the window's transfer-state handler
//      (GestisciStatoTrasferimento) has recorded the end;
//   3. RispostaAccettata: the acceptance test, with the caller's options;
//   4. RapportoFallimento: the standard failure report for a reply that was
//      not accepted (callers that have a report of their own skip it).
//
// Settings: KL5500.ini, section "CONNESSIONE": the service's key (production
// URL), SERVIZIOPONTE (bridge URL), HOSTUPLOAD (the secure server named by
// the certificate message), IDENTITATEST (the fixed identity of the "TEST"
// variant); section "scaricoTEST": the service's key followed by "test" (the
// test twin's URL, with the placeholder "KL5500test").
//
// The reply travels as bytes and becomes text here, decoded from
// Windows-1252; the request body goes out encoded the same way.
//
// Errors of the settings or of the transfer object (AppError 35764 when the
// window's transfer object is still running a request) are not trapped:
// they reach the command that started the call.

// Where a window keeps its transfer state: the main menu as members, the
// dossier-list and decoding-table windows partly as module globals
// (g_BloccoRisposta, g_RispostaCompleta). The fields refer to the owner's
// variables.
struct StatoTrasferimento {
    QString& risposta;    // the reply text; emptied by InviaRichiesta
    bool& esito;          // transfer-outcome flag: True after a completed response
    qint32& codice;       // response code: 0 after a completed response
    bool& cicloConcluso;  // chunk-loop flag: True once the reply is gathered
};

// A progress bar that the state handler advances while it gathers a reply.
class BarraAvanzamento {
public:
    virtual ~BarraAvanzamento() = default;
    virtual int massimo() const = 0;
    virtual int valore() const = 0;
    virtual void impostaMassimo(int massimo) = 0;
    virtual void impostaValore(int valore) = 0;
};

// What a window that calls the services lends to the protocol and to the
// checks: its transfer object, its transfer state and, when it has one, its
// wait panel.
class FinestraServizi {
public:
    virtual ~FinestraServizi() = default;
    virtual kl::HttpTransfer& trasferimento() = 0;
    virtual StatoTrasferimento statoTrasferimento() = 0;
    // Shows or hides the wait panel; a window without one does nothing.
    virtual void mostraAttesa(bool visibile) { (void)visibile; }
};

// The options of the transfer-state handler.
struct OpzioniStato {
    // The status label (states 1-4 "Connessione al Server ... ", 5-8
    // "... Downloading in corso ... ", 9-10 "Disconnessione dal Server ... ");
    // none: nothing is shown (the main menu).
    std::function<void(const QString&)> etichettaStato;
    // The progress bar advanced chunk by chunk; none: no progress.
    BarraAvanzamento* barra = nullptr;
    // How the bar's maximum is found from the first chunk: False, a fixed
    // 1024 (one step, the dossier-list window); True, the number before the
    // first "#" of the first chunk when it has one (the decoding-table
    // window). Either divided by 1024, halves to even, at least 1.
    bool dimensioneInTesta = false;
    // The reply's bytes as they came, for a reply that is no text (a PDF):
    // emptied when a response completes, then filled chunk by chunk beside
    // the text.
    QByteArray* byte = nullptr;
};

// The state handler of a window's transfer object (argument: the new
// state). 11, transfer error: shows the transfer-error message
// (MessaggioErroreTrasmissione, title "Errore di trasmissione", critical
// icon), then stores the response code and sets the outcome flag False.
// 12, response completed: outcome True, code 0, chunk-loop flag False, then
// reads the reply in 1024-byte chunks, yielding once after each, appending
// them (decoded) to the reply text until an empty chunk, and sets the
// chunk-loop flag. Other states only move the status label.
void GestisciStatoTrasferimento(int stato, kl::HttpTransfer& trasferimento, StatoTrasferimento stato_,
                                const OpzioniStato& opzioni = {});

// The progress bar's maximum from the first chunk of a reply: with
// `dimensioneInTesta`, the number before its first "#" when it has one, else
// 1024; divided by 1024, halves to the even number. At least 1 (a size that
// is not a number, zero or negative), at most the largest a bar can take.
int PassiAnnunciati(const QString& primoPezzo, bool dimensioneInTesta);

// The transfer-error message: "Si è verificato un errore in trasmissione, "
// code " : " text, with the certificate lines for 12045 (naming the secure
// server in capitals) and the proxy line for 12007.
QString MessaggioErroreTrasmissione(int codice, const QString& testo, const QString& hostSicuro);

// The secure server as the certificate message names it: the host part of
// HOSTUPLOAD (section "CONNESSIONE") when it is a URL, else the value.
QString HostUploadSicuro();

// --- Services and their resolution ---------------------------------------

enum class TipoServizio {
    Diretto,  // the query is posted to the service's own URL
    Ponte,    // posted to SERVIZIOPONTE, the body naming the service's URL
};

enum class InterruttoreTest {
    // Production keys in every run mode.
    Nessuno,
    // Command line exactly "DEBUG": the user picks P, A, B or C.
    SceltaDatabase,
    // The same choice, the test twin keeping the production key's name in
    // "scaricoTEST".
    SceltaDatabaseStessaChiave,
    // Command line "TEST" (any case): direct post to the test key as it
    // stands, with the fixed test identity.
    VarianteTEST,
    // Command line exactly "DEBUG": "Vuoi scaricare dal DB di test 817A?"
    // (Yes and No, title "Scegli il DB"); Yes gives the letter "A" and a
    // direct post to the production key's name in "scaricoTEST" (no "test"
    // suffix, its placeholder replaced), No keeps production.
    DomandaDb817A,
};

struct ServizioCentrale {
    QString chiave{};  // the INI key, "VERSIONE", "DATASISTEMA" ...
    TipoServizio tipo = TipoServizio::Diretto;
    InterruttoreTest test = InterruttoreTest::Nessuno;
    bool identita = false;  // the query ends with "&brina_id=" and the identity
    // A test database chosen (a letter other than "P") takes the bridge from
    // SERVIZIOPONTE of "scaricoTEST" rather than of "CONNESSIONE".
    bool ponteDiProva = false;
    // A service whose test databases ("A", "B", "C") are reached otherwise
    // than its production: the key of the test twin (without "test") and
    // the way it is posted. Empty key: `chiave`, posted as `tipo`.
    QString chiaveTest{};
    TipoServizio tipoTest = TipoServizio::Ponte;
    // The test-database choice's empty answer (its Cancel) stops the call
    // (the destination not ready, nothing more said) instead of asking
    // again.
    bool sceltaAnnullabile = false;
};

// Where a call goes, once resolved.
struct Destinazione {
    bool pronta = false;  // False: the identity failed (already reported)
    QString lettera = QStringLiteral("P");
    TipoServizio tipo = TipoServizio::Diretto;
    QString urlServizio;  // also in g_UrlServizio
    QString urlPonte;     // the bridge's URL, bridge services only
    QString identita;     // identity-bound services only
};

// The test-database letter: "P", or when the command line is exactly
// "DEBUG" (letter case included) the answer of the input box "Scelta DB
// Produzione o test", asked until its upper-cased answer is A, B, C or P
// (cancelling gives the empty answer, so it is asked again). With
// `vuotaAnnulla` the empty answer is given back at once instead.
QString SceltaDatabaseTest(bool vuotaAnnulla = false);

// The test twin's URL: the value of `<chiave>test` in section "scaricoTEST"
// with every "KL5500test" replaced by "KL5500" and the letter. The service's
// own form reads the key its test switch names.
QString UrlServizioTest(const QString& chiave, const QString& lettera);
QString UrlServizioTest(const ServizioCentrale& servizio, const QString& lettera);

// The service path named in messages: the text after the first "/" found
// at or after the eighth character; the whole URL when there is none.
QString ServizioCorrenteDaUrl(const QString& url);

// The URL with the text inserted right after its scheme's "//" (the first
// "/" and the character after it); unchanged for an empty text.
QString ConPrefissoHost(const QString& url, const QString& prefisso);

// Steps 1 to 3: the identity (Brina2 on the window's transfer object; an
// empty one shows "Autenticazione non riuscita", title "Autenticazione",
// critical icon, and leaves the destination not ready), the letter, then
// g_UrlServizio and g_ServizioCorrente, and the bridge's URL. A cancelled
// choice of a service that allows it leaves the destination not ready.
Destinazione RisolviDestinazione(const ServizioCentrale& servizio, FinestraServizi& finestra);

// One pair of a query; the values go into the body as they are.
struct CampoQuery {
    QString chiave;
    QString valore;
};

// "k1=v1&k2=v2...": no encoding of any kind.
QString ComponiQuery(const QList<CampoQuery>& campi);

// Step 4. A value holding "&" or "=" would change the request: unless the
// options encode the values (CodificaValori), it is refused before anything
// is posted, with the message "Impossibile inviare la richiesta al servizio
// <path>: il valore del campo "<key>" (<value>) contiene il carattere "&" o
// "=", che il servizio non accetta." (title
// "Richiesta non inviata", critical icon), and the result is False (the
// reply text stays empty, the outcome flag False). Otherwise: the reply
// text is emptied, the body built (bridge: g_ParametriServizio), the POST
// made to the service's URL (direct, with `prefissoHost` inserted after its
// "//"; g_PrefissoUrlHost for the callers that give none) or the bridge's,
// and the wait lasts until the transfer has ended; the result is True.
bool InviaRichiesta(FinestraServizi& finestra, const Destinazione& destinazione, const QList<CampoQuery>& query);
bool InviaRichiesta(FinestraServizi& finestra, const Destinazione& destinazione, const QList<CampoQuery>& query,
                    const QString& prefissoHost);

// Which characters of the query's values are percent-encoded ("%" and two
// capital hexadecimal digits of their Windows-1252 byte).
enum class CodificaValori {
    // None: the values go as they are, and one holding "&" or "=" is refused.
    Nessuna,
    // Every byte but letters, digits and "-._~", as a form body may carry any
    // text: values with "&", "=" or line breaks (the workstation
    // descriptions) then reach the service as they are.
    Completa,
    // Only "&", "=", "%" and "#" ("%26", "%3D", "%25", "%23"), which the unlock
    // services decode: no value can add or change a key, and every other
    // character, "+" included, goes as it is.
    Delimitatori,
};

// A value encoded as the option says.
QString CodificaValore(const QString& valore, CodificaValori codifica);

// What a request carries besides its query.
struct OpzioniRichiesta {
    // Inserted right after the "//" of a direct service's URL.
    QString prefissoHost;
    // The service password that a caller would otherwise put after the
    // URL's "//": the request presents it as its basic credentials (the
    // password as user name, an empty password), in a header of the
    // request only, so that it never appears in a URL, a message, the log
    // or a file. Empty: no credentials.
    QString credenziali;
    // How the values, the identity included, are encoded.
    CodificaValori valoriCodificati = CodificaValori::Nessuna;
    // A direct service that takes its body as a URL's query part: the body
    // is "?" followed by the query.
    bool interrogativoInTesta = false;
};
bool InviaRichiesta(FinestraServizi& finestra, const Destinazione& destinazione, const QList<CampoQuery>& query,
                    const OpzioniRichiesta& opzioni);

// The header line of the basic credentials ("Authorization: Basic ..."
// ended by CR LF) for a user name with an empty password.
QString IntestazioneCredenziali(const QString& utente);

// The three header lines of every request, each ended by CR LF.
QString IntestazioniRichiesta();

// --- The reply ------------------------------------------------------------

// "<H" or "<h" anywhere: a server's error page.
bool PaginaHtml(const QString& risposta);

struct OpzioniAccettazione {
    bool vuotaRifiutata = false;  // an empty reply is not accepted
    bool htmlRifiutata = false;   // a reply with "<H" or "<h" is not accepted
};

// The test of the menu's checks: a server's error page is never read as an
// answer, whether or not it holds "ERRORE:" (an answer read from a page
// would pass a failed call for the service's word).
inline constexpr OpzioniAccettazione kRifiutaPagineServer{false, true};

// The upper-cased reply holds no "ERRORE:" and the outcome flag is True,
// with the options' further refusals.
bool RispostaAccettata(const QString& risposta, bool esito, const OpzioniAccettazione& opzioni = {});

// The standard failure report of a reply not accepted, by the response
// code recorded: 12045, the normal mouse pointer and nothing more (the
// certificate text was part of the transfer-error message); another
// non-zero code, the connection-error message; 0, the server-error message
// and page when the reply is an HTML page, else the refused-reply message
// quoting it.
void RapportoFallimento(qint32 codice, const QString& risposta);

// The judgement of a download's reply (the window's reply text): refused
// when RispostaAccettata refuses it, a server's page included, or, with
// `erroreCollegamento`, when it holds "ERRORE nel collegamento." (exact
// case); an empty reply is accepted. The normal pointer comes back either
// way; a refused reply is then reported by RapportoFallimento without
// looking at the response code, events are processed once and the reply
// text is emptied. True when the reply is accepted.
bool RispostaScaricoAccettata(StatoTrasferimento stato, bool erroreCollegamento);

// The server-error page: ErrServer.html in the program folder replaced by
// the reply (Windows-1252) and opened with the desktop's program for it;
// where none can be opened, a box tells the user where the page is.
void MostraPaginaErroreServer(const QString& risposta);

// The normal mouse pointer: every busy pointer set by the program is taken
// away.
void PuntatoreNormale();
// The busy (hourglass) pointer, until PuntatoreNormale. Nothing without a
// graphical application (tests of the logic, tools).
void PuntatoreAttesa();
