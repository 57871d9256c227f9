#pragma once

#include <QDate>
#include <QString>

// Small readers shared by the receipts-database steps of the closing
// declaration's download.

// The first value of a sum (or maximum) over the receipts database
// (g_dbVX7310) as a number; 0 when it is Null (no rows).
double SommaRicevute(const QString& sql);
