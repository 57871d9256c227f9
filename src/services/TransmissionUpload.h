#pragma once

#include "services/ServiceProtocol.h"

#include <QString>

// The upload of a transmission file to the region's extranet upload
// service: one plain POST, not a call of the central-service protocol. The
// URL is the upload host (KL5500.ini, section "CONNESSIONE", key
// HOSTUPLOAD; "https://" in front when it names no scheme) followed by the
// fixed path "/cgi-bin/fp/upload/allegati_fp_upload". The body is
// g_ParametriServizio as it stands, its first line the attachment's name,
// encoded in Windows-1252 like the files. The request carries no header of
// the program's own, no content type either: only those of the transport
// (host, length, connection, accepted encodings and language, user agent).
// The wait has the transfer object's time limit.
//
// An upload counts only when the transfer completed and the reply holds
// "Trasmissione completata con successo" (exact case, anywhere).

// A sending window: a window that calls the services and that an upload
// may unload.
class FinestraInvio : public FinestraServizi {
public:
    // The window leaves the screen now and is unloaded once the command
    // running the send sequence has returned: until then its transfer object
    // and state stay in use.
    virtual void scaricaAlTermine() = 0;
};

// The upload's base URL (scheme and host, no "/" at the end), also what
// g_ServizioCorrente holds during an upload.
QString UrlBaseUpload();

// The upload's URL: the base URL and the fixed path.
QString UrlUpload();

// The request: the window's reply text emptied, g_ServizioCorrente the base
// URL, the POST of g_ParametriServizio and the wait until it has ended.
void EseguiUpload(FinestraServizi& finestra);

// The success test on the window's reply and transfer outcome.
bool UploadRiuscito(const StatoTrasferimento& stato);

// The failure report of an upload that did not succeed, by the response
// code the window's state handler recorded:
//  - 12045 (the certificate, already told by the transfer-error message):
//    the normal pointer, the transmission file (a name in the program
//    folder) deleted and the window unloaded once its sequence returns;
//  - another non-zero code: "Errore di connessione al server (server di
//    destinazione: <base URL>). Riprovare ..." (title "Errore di
//    connessione");
//  - 0 and a reply with "<H" or "<h": "Si è verificato un errore sul server
//    <g_HostServizi>, cliccando su OK ..." (title "ERRORE"), then the reply
//    and CR LF replace ErrServer.html, which the desktop opens;
//  - otherwise "Operazione non riuscita (server di destinazione: <base
//    URL>). Il server ha restituito il seguente messaggio di errore: "
//    quoting the reply (title "Errore restituito dal Server").
// All with the critical icon. Except for 12045 the file stays.
void RapportoFallimentoUpload(FinestraInvio& finestra, const QString& nomeFile);

// The upload step of the declaration's send sequence: g_ParametriServizio
// becomes the declaration's text as its writer accumulated it (the file's
// name and its lines, each ended by CR LF), the request, the success test;
// a failure gets its report (`nomeFile`: the declaration file in the
// program folder). True when the file was uploaded. The run modes'
// branches are the sequence's.
bool InviaFileDichiarazione(FinestraInvio& finestra, const QString& testoTrasmissione, const QString& nomeFile);

// Uploads a final-report file of the program folder (name without
// folder). The body is LeggiFileTestoApp's (core/ReplyContainer.h); by run
// mode (g_ModoEsecuzione):
//  - normal: the request;
//  - "DEBUG": "Modifico il nome dell'allegato in modo che venga scartato."
//    and the body gets "PROVA_ver_", the version's three numbers one after
//    the other and "_" in front; then "Effettuare realmente la
//    trasmissione?" (title "DEBUG", Yes/No): Yes, "Hai confermato la
//    trasmissione!!!!!" and the request; No, no request and the upload
//    counts as made;
//  - "FUNZIONARIO": "Trasmissione NON effettuata ma considerata tale."
//    (title "MODALITA' FUNZIONARIO"), no request, and the file counts as
//    not uploaded (False, with no further message), so that nothing is
//    marked or registered for it.
// The wait panel is hidden before the request. Uploaded: the file moves
// into the folder Trasmissioni of the program folder (created when
// missing, an earlier copy replaced), the window is unloaded once its
// sequence returns, and the result is True. Otherwise the failure report
// and False. File errors are raised to the caller.
bool InviaFileR1(FinestraInvio& finestra, const QString& nomeFile);
