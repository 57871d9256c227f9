#pragma once

#include "support/fixtures/FixtureDossier.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace kl {
class Database;
class Variant;
}  // namespace kl

namespace sample_services {

// The sample dossier's activities, as a subquery ("%1" the dossier).
inline const QString kCorsiPratica = QStringLiteral("(SELECT IdAttivita FROM Corsi WHERE NumPratica = '%1')");

// The receipts of the sample's operator that carry a quote share of the
// dossier's activities (the flat-rate CIF receipt apart: its shares travel
// by its number alone), as a condition on ProgrGiustificativo of the
// receipts database.
QString ricevuteDellaPratica();

// The rows of `sql` ("%1" standing for the dossier) on the sample's
// database as record lines, every column as its text (Null as the empty
// text).
QList<QByteArray> recordLines(kl::Database& db, const QString& sql);

// A field as the services write it: Null as nothing, a date day/month/year,
// a number with a point for its decimals, the rest as its text.
QByteArray campoScritto(const kl::Variant& v);

// A date as the requests carry it, day, English month abbreviation and year
// ("15-jan-2010"), written dd/mm/yyyy; empty when it is none.
QByteArray dataDaRichiesta(const QString& testo);

// The rows of `daDove` (a FROM clause, a "%1" in it standing for the dossier) as
// record lines of a file of that layout: field k is the column at entry
// k - 1 (or the expression `espressioni` gives for that column), a field
// the loader does not read is empty.
QList<QByteArray> lineeColonne(kl::Database& db, const QStringList& colonne, const QString& daDove,
                               const QHash<QString, QString>& espressioni = {});

template <std::size_t N>
QList<QByteArray> lineeTracciato(kl::Database& db, const std::array<const char16_t*, N>& tracciato,
                                 const QString& daDove, const QHash<QString, QString>& espressioni = {}) {
    QStringList colonne;
    for (const char16_t* c : tracciato) colonne << (c ? QString::fromUtf16(c) : QString());
    return lineeColonne(db, colonne, daDove, espressioni);
}

}  // namespace sample_services
