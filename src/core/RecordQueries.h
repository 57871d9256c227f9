#pragma once

#include <QString>

// One small question asked of a query composed by the caller (in the
// database's SQL dialect, values already quoted).

// True when the query returns at least one row on KL5500.mdb (g_dbKL5500).
// Errors reach the caller.
bool EsistonoRecord(const QString& sql);

// True when the query returns at least one row on the sibling receipts
// database (g_cnVX7310). Errors, a connection not open included, reach the
// caller.
bool EsistonoRecordVX7310(const QString& sql);

// The field "NumRec" of the first row of a counting query on KL5500.mdb.
// An error is shown (its description alone) and then reaches the caller;
// when the program was started with the command line "DEBUG" the count is
// made again after each such message, with no box of its own (a bounded
// number of times).
qint32 ContaRecordSQL(const QString& sql);

// The value of the field in the first row of "Select <campo> FROM <tabella>
// WHERE <condizione>" on KL5500.mdb, as text; "" when no row matches. A
// Null value (94) and other errors reach the caller.
QString LeggiCampo(const QString& campo, const QString& tabella, const QString& condizione);
