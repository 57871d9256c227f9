#pragma once

class FinestraInvioConsuntivo;

// The commands of the auditor-request window on the working dossier.

// The system date and request state of a dossier already printed
// definitively (CmdDataSistema): the dossier's central record through
// DATASISTEMA decides whether the request may be sent (both send
// permissions and cmdSend), shows the server's date in the request-date box
// or, when a request is recorded centrally, records its date here and in
// the receipts database, the latter held from its check to the lock of the
// quote shares (RequestSharesLock.h: while somebody else uses it, its
// message and nothing changes). A refused reply, one without "#" and a malformed
// record (a field 5 that is no whole number, a date that is no date, more
// than 51 fields) each get their message and change nothing.
void DataSistemaRichiestaRevisore(FinestraInvioConsuntivo& finestra);

// The draft of the self-declaration (CmdStampa40Bozza), once confirmed: no
// check, no flag, no server call. A failure is shown
// ("StampaDichiarazioneConsuntivo - number - description") and leaves no
// page on the printer.
void StampaBozzaConsuntivo();

// The definitive print (CmdStampa40Def): the quote shares of unpaid
// receipts listed (the list file "GiustificativiNonQuietanzati<dossier>.txt"
// in the program folder) and, once confirmed twice, deleted with the
// receipts database held exclusively; then the version, the dossier's
// central state, the auditor request with its safety copies, the
// consuntivo data through the final report's send window, and, when the
// print is still allowed and the receipts database answers, the page
// printed and recorded in both databases. Any error (the exclusive opening
// refused because another workstation uses the receipts database included)
// ends it with "Si è verificato un errore in fase di accesso ai dati di
// VX7310." and what was done before stays done.
void StampaDefinitivaConsuntivo(FinestraInvioConsuntivo& finestra);

// Whether the window may close (CmdEsci): a consuntivo printed definitively
// whose transmission is allowed but not made is left only once the user
// confirms.
bool UscitaRichiestaRevisoreConfermata();
