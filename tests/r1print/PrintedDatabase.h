#pragma once

#include "support/fixtures/DatabaseListing.h"

#include <QStringList>

// The picture of the database (kl::test::databasePicture) without the rows
// of the approved macro-item totals, which every section-1 page rebuilds
// before it reads them (TblMaturati, TblMaturatiParziali): two equal
// pictures mean that a print wrote nothing else.
inline QStringList pictureBesideApprovedTotals(kl::Database& db) {
    QStringList picture;
    bool skipping = false;
    for (const QString& line : kl::test::databasePicture(db).split(u'\n')) {
        if (line.startsWith(QLatin1String("ROWS ")))
            skipping = line == QLatin1String("ROWS TblMaturati") || line == QLatin1String("ROWS TblMaturatiParziali");
        else if (skipping)
            continue;
        picture << line;
    }
    return picture;
}
