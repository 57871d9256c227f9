#pragma once

#include <QString>
#include <QtGlobal>

// The last step of the re-download of a transmitted consuntivo: the paid
// quote shares that the receipts database holds for each activity must
// cover the activity's reloaded consuntivo.

// How the check ended.
enum class EsitoCoerenzaQQPP {
    Coerente,    // no activity falls short
    Incoerente,  // an activity falls short, or the check could not be made
    // A case the program does not handle: its message has been shown; the
    // driver puts both databases back, then ends the program.
    Bloccante,
};

// The kind of an activity for the check, from its local Corsi row:
// TipoAttivita "I" "INTERVENTO HANDICAP", "P" "PROGETTO", "C" "CORSO
// PRINCIPALE" when ProgrAccorp is 0, otherwise (empty included) "CORSO DI
// PROGETTO" under g_StrutturaProgetto "S" and "CORSO ACCORPATO" under "N";
// any other TipoAttivita "CORSO DI PROGETTO". A merged course under another
// structure shows "Tipo di struttura della direttiva non gestito..." (title
// "KL5500") and gives the empty text. An activity missing from Corsi is
// 3021; errors reach the caller.
QString TipoAttivitaCoerenzaQQPP(qint32 IdAttivita);

// For each activity of the dossier with Consuntivi rows, the sum of its
// Totale_Spesa_Euro against the paid quote shares net of paid credit notes
// (QuotePagateNette: of the activity alone, or for a principal course under
// a structure other than "S" with its merged courses), both rounded to
// cents: a shortfall of a cent or more makes it Incoerente; more shares
// than consuntivo agree. A merged course is skipped: its shares count in
// its principal course's total. Runs on g_cnVX7310 as the caller opened it
// ("MULTIUTENZA"). An error makes it Incoerente (logged); when the command
// line is exactly "DEBUG" "Resume" is offered first and the check runs
// again. A kind without a rule shows "Errore Bloccante in
// CalcolaImportoVX7310" and gives Bloccante, as does the structure message
// of TipoAttivitaCoerenzaQQPP.
EsitoCoerenzaQQPP VerificaCoerenzaConsuntivoQQPP(const QString& NumPratica);
