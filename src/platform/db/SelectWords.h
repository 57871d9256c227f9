#pragma once

#include <QStringView>

namespace kl::db {

// How a select reads at its top, found by scanning its words: a word is a
// run of ASCII letters, digits and "_"; words compare ignoring letter case
// (the long s "ſ" reading as an s), and blanks are ASCII white space (space,
// tab, line feed, vertical tab, form feed, carriage return). Quoted texts
// and names are not skipped: a word inside them counts.

// Where a text that opens with SELECT (after blanks, and followed by one
// blank) goes on after that blank; -1 when it does not open so.
qsizetype afterLeadingSelect(QStringView sql);

// Whether each row of a select comes from one row of one table, so that
// the table's rowid can be returned beside it: it opens with SELECT and
// has no DISTINCT, DISTINCTROW, GROUP BY, UNION, INTERSECT or EXCEPT, nor a
// FROM (SELECT ...) anywhere (over a subquery in FROM, a TOP with ties
// being one, SQLite gives a Null rowid).
bool rowPerTableRow(QStringView sql);

}  // namespace kl::db
