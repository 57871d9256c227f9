#pragma once

#include <QString>

#include <array>

class FinestraRichiestaRevisore;

// The auditor request of the working-context dossier and its read-back.

// The administrative seat as the request carries it, from the dossier's
// Rendiconti row (the seat's own columns when AmmCoincide is true, the
// administrative office's otherwise): "rif: " contact, " e-mail: " address
// (" e-mail: / " when it is empty), " tel: ", " indirizzo: " street, " "
// postcode, " " municipality "Name (Prov)", every apostrophe removed. A
// dossier without the row is AppError 3021 "Per la pratica <n> non sono
// presenti i dati del rendiconto."; a municipality code with no row in
// Comuni is 3021 too.
QString TestoSedeAmministrativa();

// The text cut at its blanks into at most twenty words (the twentieth
// collects the rest of the text, blanks dropped); runs of blanks make no
// empty word; the words missing up to twenty are empty. Each word passes
// through NormalizzaParolaASCII.
std::array<QString, 20> ParoleSedeAmministrativa(const QString& testo);

// Posts the request: the request date of the window's box as
// "dd-mon-yyyy", the twenty seat words as v_sedeamm1 to v_sedeamm20 and the
// identity (Brina2). Its query holds, in order: gruppo, codice, v_anno,
// v_pratica, data, v_sedeamm1..20, brina_id, values unencoded; a context
// value holding "&" or "=" is refused before posting. True when the reply
// is accepted; False after "Autenticazione non riuscita", the refusal of a
// value, or a refused reply ("Si è verificato un errore in fase di invio dei
// dati." ..., "Richiesta non effettuabile"). The seat is read before any
// call, so a database error reaches the caller with nothing posted.
bool InviaRichiestaRevisore(FinestraRichiestaRevisore& finestra);

// Reads back the request date recorded centrally (the dossier's central
// record). True when field 2 holds a date: a date other, as text, than the
// window's box is told ("La data presente sul database centrale ...") and
// replaces it. False, without a message, for a reply without "#" or a
// field 2 that is not a whole real date dd/mm/yyyy (DataArchiviCentrali; the empty
// one included); after "Si è verificato un errore in fase di scarico dei
// dati." ... for a refused reply. In the run mode "DEBUG" the reply may be
// edited first. A reply of more than 51 fields raises its error.
bool EstraiDataRichiestaRevisore(FinestraRichiestaRevisore& finestra);
