#pragma once

#include "platform/db/RecordsetState.h"
#include "platform/db/SqlStatement.h"

#include <QString>

#include <vector>

namespace kl::db {

// One criteria of FindFirst/FindNext... on one recordset, translated and
// prepared once, and the rows it matches, kept while nothing changed them.
struct FindPlan {
    QString criteria;
    quint64 schemaGeneration = 0;
    QString condition;  // the criteria translated over the recordset's columns

    // The matching rows asked of the database in one go: by rowid where
    // the rows have one, else by position over the unchanged select.
    SqlStatement matching;
    bool matchingByRowid = false;
    // Sorted positions of the matching rows, as they were at `stamp`.
    std::vector<int> positions;
    Stamp stamp;
    bool positionsKnown = false;

    // Otherwise one row at a time: its values bound as a one-row source.
    SqlStatement rowMatcher;
    // Per row: 0 not asked yet, 1 matches, 2 does not; for `verdictGeneration`.
    std::vector<qint8> verdicts;
    quint32 verdictGeneration = 0;
    Stamp verdictStamp;
};

}  // namespace kl::db
