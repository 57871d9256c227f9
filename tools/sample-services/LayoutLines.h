#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <span>

namespace kl {
class Database;
class Variant;
}  // namespace kl

namespace sample_services {

// A field as the services write it: Null as nothing, a date day/month/year,
// a number with a point for its decimals, the rest as its text.
QByteArray campoScritto(const kl::Variant& v);

// The rows of `daDove` (a FROM clause, a "%1" in it standing for the
// sample dossier) as record lines of a file of that layout: field k is the column
// at entry k - 1, a field the loader does not read (a null entry) is empty.
QList<QByteArray> lineeTracciato(kl::Database& db, std::span<const char16_t* const> tracciato, const QString& daDove);

}  // namespace sample_services
