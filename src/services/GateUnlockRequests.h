#pragma once

#include <QString>

class FinestraServizi;
struct RecordSbloccoCentrale;

// The unlock requests as the definitive print's gate sees them: the
// production read and write services (no test database, no motivation),
// the record of the last successful read kept by the caller.

// Which request of the dossier is in progress (state "1" or "2"), read from
// the central record: "Richiesta di sblocco del Consuntivo" (type "CO"),
// "... del Rendiconto" ("RE"), "... del Consuntivo e del Rendiconto"
// ("RC"), the empty text for another type; "Richiesta non presente" for any
// other state (an empty record included). A failed read, after its own
// report, shows "Controllo non effettuato" (information icon) and gives
// "Controllo non effettuabile"; the record keeps what it held. So does a
// record whose state is not empty nor "1" to "5", or whose request in
// progress has a date that is not a whole date dd/mm/yyyy (DataDiRisposta):
// the same box then names the field on a line of its own.
QString VerificaRichiestaSblocco(FinestraServizi& finestra, RecordSbloccoCentrale& record);

// Cancels the request of the record read last: writes state "4" ("UPDATE",
// its request date and type), reads the record back and, only when the
// read-back shows "4" for the same request date, records it locally
// (RegistraSbloccoPratica). True when all three did; false otherwise, with
// no message of its own (any unexpected error included); a request date
// that is not a whole date dd/mm/yyyy sends nothing.
bool AnnullaRichiestaSblocco(FinestraServizi& finestra, RecordSbloccoCentrale& record);

// The local row of the record's request (SbloccoPratica, g_NumPratica and
// the request date): an existing row takes the record's state and nothing
// else; otherwise a row is added with the request date, the unlock date
// when the record has one, the type, the state and the central request's
// motivation (the table requires one). True when saved; any
// error - a date that is not a whole date dd/mm/yyyy among them - gives
// false, with no message.
bool RegistraSbloccoPratica(const RecordSbloccoCentrale& record);
