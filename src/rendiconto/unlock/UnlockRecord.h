#pragma once

#include <QDate>
#include <QString>

struct RecordSbloccoCentrale;

// The local copy of the dossier's unlock requests, table SbloccoPratica of
// g_dbKL5500: one row per dossier (g_NumPratica) and request date.

// A "dd/mm/yyyy" date of the central record, read as every reply's date
// (DataDiRisposta: a whole date, a year from 0100 to 9999); an invalid date
// for an empty or malformed text.
QDate DataCentrale(const QString& testo);

// The line naming the first field of the central record that its row
// cannot take as received (RigaCampoRifiutato, service SBLOCCOR1LEGGI): a
// state that is not one of the five (read as the unlock gate reads it,
// blanks around dropped), a request date that is not a whole date
// dd/mm/yyyy, a type or a motivation that is not a text its column holds
// as received (TestoDiRisposta: more than 2 or 255 characters, a NUL or a
// line break), an unlock date given and not one. Empty when the record can
// be copied.
QString CampoSbloccoRifiutato(const RecordSbloccoCentrale& centrale);

// Copies the central request into its row (the one of its request date):
// an existing row takes the central state, type and motivation; a new one
// also the unlock date when the record has one. A refused request (state
// 5) takes the request date as its unlock date. True when the row was
// saved; any error - a field CampoSbloccoRifiutato names, a rule of the
// table such as an empty motivation - gives False, shows nothing and adds
// no row.
bool AggiornaSbloccoPratica(const RecordSbloccoCentrale& centrale);

// Deletes the dossier's row of that request date ("dd/mm/yyyy"), with the
// mark of a reset still owed to it, in one transaction. Database errors
// reach the caller.
void RimuoviRichiestaSblocco(const QString& dataRichiesta);

// The mark of a request whose unlock the central archive records as carried
// out while its local reset is still owed (table SbloccoDaApplicare): set
// only when the reset fails after the central write, removed by the reset
// that succeeds in its own transaction. Without it a request found carried
// out centrally is only aligned, never reset again, whatever its local
// state. Database errors reach the caller.
void SegnaSbloccoDaApplicare(const QDate& dataRichiesta);
void TogliSbloccoDaApplicare(const QDate& dataRichiesta);
bool SbloccoDaApplicare(const QDate& dataRichiesta);
