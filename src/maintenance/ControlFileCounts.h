#pragma once

#include <QString>

#include <span>
#include <vector>

// The control file of a download (PROVVI_CONTROLLO.txt), its first line
// split into `campi` (entry k - 1 = field k): for the record file at entry
// k - 1 of `nomi`, field 2k - 1 names it and field 2k counts its records.
// Every one of those fields is read before any count is judged: a name as a
// text without NUL or line breaks (its content is the service's own and is
// not compared), a count as a whole number from 0 to a Long's maximum
// (blanks around dropped; an empty, negative, decimal or exponent form is
// refused). A field refused raises ErroreCampoDiRisposta naming it, the
// file and `servizio`. Gives the counts, entry k - 1 for nomi[k - 1].
std::vector<qint64> ConteggiFileControllo(std::span<const QString> campi, std::span<const char16_t* const> nomi,
                                          const QString& servizio);
