#pragma once

#include "platform/base/Variant.h"

#include <QString>

#include <memory>

namespace kl {
class Recordset;
}

// Read-only questions asked of KL5500.mdb (g_dbKL5500) by the shared checks.
// Database errors, a handle not open included (3420), reach the caller.

// A snapshot of the query; the caller closes it (or lets it go).
std::unique_ptr<kl::Recordset> snapshotLocale(const QString& sql);

// The column of the query's first row; no row raises 3021.
kl::Variant primoValore(const QString& sql, const QString& campo);

// The first column of the query's first row; Null when it returns no row.
kl::Variant primoValoreONull(const QString& sql);

// The number of rows the query returns.
int contaRighe(const QString& sql);

// The value is exactly the text "S": Null, "s", " S" and other types are not.
bool valoreS(const kl::Variant& valore);

// A yes/no value as a truth; Null is False.
bool valoreVero(const kl::Variant& valore);
