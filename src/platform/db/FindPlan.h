#pragma once

#include "platform/db/RecordsetState.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/StatementShapes.h"

#include <QString>

#include <vector>

namespace kl::db {

// One criteria of FindFirst/FindNext... on one recordset, translated and
// prepared once, and the rows it matches, kept while nothing changed them.
// Criteria that differ only in their literals ("IdAttivita = 12", then 13)
// share one plan once their shape has been seen twice (StatementShapes.h):
// its condition has the literals as parameters, bound at each search.
struct FindPlan {
    QString criteria;
    quint64 schemaGeneration = 0;
    QString condition;  // the criteria translated over the recordset's columns

    // A plan of a shape: the key, the condition's parameter of literal 0
    // (?first, ?first + 1 ...), and the literals of the criteria searched
    // now.
    QString shapeKey;
    int first = 0;
    QList<StatementShape::Literal> literals;
    QList<bool> used;
    bool shaped() const { return !shapeKey.isEmpty(); }
    // Binds this plan's literals to a statement made of its condition with
    // the literals numbered from `to`.
    void bindLiterals(SqlStatement& st, int to) const;

    // The matching rows asked of the database in one go: by rowid where
    // the rows have one, else by position over the unchanged select.
    SqlStatement matching;
    bool matchingByRowid = false;
    // Sorted positions of the matching rows, as they were at `stamp` (the
    // change log then at `logged`). Rows found by rowid follow the rows that
    // later statements change: each is asked again alone (`rowCheck`).
    std::vector<int> positions;
    Stamp stamp;
    quint64 logged = 0;
    bool positionsKnown = false;
    SqlStatement rowCheck;

    // Otherwise one row at a time: its values bound as a one-row source.
    SqlStatement rowMatcher;
    // Per row: 0 not asked yet, 1 matches, 2 does not; for `verdictGeneration`.
    std::vector<qint8> verdicts;
    quint32 verdictGeneration = 0;
    Stamp verdictStamp;
};

}  // namespace kl::db
