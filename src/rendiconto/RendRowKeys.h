#pragma once

#include "maintenance/RowsByKey.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>

// The rows the final-report loaders look up line by line, found by their
// key in rows read once (maintenance/RowsByKey.h), as the search
// conditions of the loaders compare them.
namespace rendiconto {

using ricarica_scarico::Chiave;
using ricarica_scarico::ColonneChiave;
using ricarica_scarico::RigheChiave;

// The key of a condition "N1 = n1 AND ... AND T1 = 't1' ...": the numbers
// as the condition's literals write them (a field's whole number as its
// reader took it, in digits; caricamento::numeroCriterio), the texts as it
// quotes them (before their quotes are doubled). None when a literal is no
// number: no row matches.
std::optional<Chiave> chiaveCriterio(std::initializer_list<QString> numeri, std::initializer_list<QString> testi = {});
std::optional<Chiave> chiaveCriterio(const QStringList& numeri, std::initializer_list<QString> testi = {});

// The stored courses' activity ids, for a loader that only asks whether a
// line's course is stored (RigheChiave on "IdAttivita"): the other columns
// of the courses are not read.
std::unique_ptr<kl::Recordset> idCorsiMemorizzati();

}  // namespace rendiconto
