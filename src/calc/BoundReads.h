#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <memory>
#include <utility>

// Reads of the local database by a fixed text that declares its values
// (PARAMETERS [pX] Long, ...; SELECT ... = [pX]) and is given them bound:
// a read made once per activity or per item keeps one text for the whole
// run, so the data layer translates and prepares it once and runs it
// again with the new values, where a text with the values written in it
// would be parsed anew each time (a stored query expanded again with it).
namespace calc_bound_reads {

// Whole numbers bound by name as Long.
kl::Parameters numeriLong(std::initializer_list<std::pair<const char*, qint64>> valori);

// A snapshot of the local database (g_dbKL5500) of `sql` with `valori`.
std::unique_ptr<kl::Recordset> snapshotLegato(const QString& sql, const kl::Parameters& valori);

// A snapshot of `sql`, which compares with [pNumPratica], given the dossier
// (a text); the declaration of the value is put before it.
std::unique_ptr<kl::Recordset> snapshotDellaPratica(const QString& sql, const QString& numPratica);

}  // namespace calc_bound_reads
