#pragma once

#include <QString>

class QTextStream;

namespace kl {

class Recordset;
class Variant;

// Writes the rows of a recordset as tab-separated text: a header line with
// the field names, then one line per row. Null is an empty cell; dates are
// dd/mm/yyyy (with hh:mm:ss when they carry a time), numbers use a point,
// Yes/No is True/False; a tab, line break or backslash inside a text is
// written \t, \n, \r, \\ so that every row stays on one line.
void writeTsv(Recordset& rs, QTextStream& out);

// One cell as writeTsv writes it.
QString tsvCell(const Variant& value);

}  // namespace kl
