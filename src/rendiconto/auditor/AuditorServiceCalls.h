#pragma once

#include "services/ServiceProtocol.h"

#include <QString>

#include <optional>

class FinestraRichiestaRevisore;

// How the auditor-request window calls the central services: the shared
// protocol (services/ServiceProtocol.h) with the window's particulars.

// The services the window calls. Every one asks for the test database when
// the command line is exactly "DEBUG".
enum class ServizioRevisore {
    // The dossier's central record (ESTRAIDATAREVISORE, section
    // "CONNESSIONE"): in production posted straight to that page, the body
    // "?" followed by the query; on a test database through the bridge to
    // DATASISTEMAtest.
    StatoCentrale,
    // The same record through the bridge to DATASISTEMA (DATASISTEMAtest on
    // a test database).
    DataSistema,
    // The auditor request (RICHIESTAREVISORE): in production posted straight
    // to that page, the body "?" followed by the query and the identity; on
    // a test database through the bridge to RICHIESTAREVISOREtest.
    Richiesta,
};

// The query pairs of the central record: gruppo, codice, annoGestione and
// v_pratica1 of the working context.
QList<CampoQuery> QueryStatoCentrale();

// Resolves the service (the identity first for the request, then the test
// database), posts the query and waits for the end of the transfer. False
// when nothing was posted: the identity failed, or a value would have
// changed the request (each already reported). For the request in
// production with the run mode "DEBUG", the warning "ATTENZIONE!!!!!!!!!
// stai per trasmettere la data di richiesta, ..." (critical, "Messaggio di
// DEBUG") comes before the post.
bool ChiamaServizioRevisore(FinestraRichiestaRevisore& finestra, ServizioRevisore servizio,
                            const QList<CampoQuery>& query);

// The window's acceptance test of a reply: no "ERRORE:" in any case, the
// transfer completed, neither "<H" nor "<h".
bool RispostaRevisoreAccettata(FinestraRichiestaRevisore& finestra);

// The reply text with every carriage return and line feed removed.
QString RispostaSenzaACapo(FinestraRichiestaRevisore& finestra);

// Calls the service for the dossier's central record and gives its reply
// without line ends; nothing when nothing was posted, or after the message
// (titled `titolo`) of a refused reply or of one without "#".
std::optional<QString> RecordCentraleRevisore(FinestraRichiestaRevisore& finestra, ServizioRevisore servizio,
                                              const QString& titolo);

// The title of the window's messages on a failed call.
inline const QString kRichiestaNonEffettuabile = QStringLiteral("Richiesta non effettuabile");

// "Si è verificato un errore in fase di <fase>." CR LF "<ritento>" CR LF
// "Se il problema persiste contattare l'assistenza riportando questo
// messaggio.", critical, with the title; `uscire` words the retry as "E'
// possibile uscire e ritentare l'operazione.".
void MessaggioErroreRevisore(const QString& fase, bool uscire, const QString& titolo);

// The window's transfer-state handler: the protocol's, with LblInf2 as the
// status line repainted at once.
void GestisciStatoTrasferimentoRevisore(FinestraRichiestaRevisore& finestra, int stato);
