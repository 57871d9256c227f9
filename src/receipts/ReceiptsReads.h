#pragma once

#include <QString>

// Single reads of the receipts database on g_cnVX7310, as the caller left
// it open; none opens or closes the connection.

// Versione of the first row of Installazione, as a whole number. When it
// cannot be read (connection not open, table or field missing, no row, a
// value that is not a number) "LeggiVersioneVX7310 - versione della base
// dati di VX7310 - number - description" is shown and there is no answer.
std::optional<qint32> LeggiVersioneVX7310();

// ForfaitCIF of the first row of Operatore, Null read as the empty text
// (empty: the receipts program's CIF choice has not been made). A closed
// connection, a missing table or no row reach the caller (3021 for no row).
QString LeggiForfaitCIFOperatore();

// True when no Corsi row of the dossier lacks its path code (CodPercorso
// Null), apart from courses that have a GiustifCorsi share with TXconR1
// true; True also for a dossier without courses. Errors reach the caller.
bool NessunCorsoSenzaPercorsoNonTX(const QString& NumPratica);
