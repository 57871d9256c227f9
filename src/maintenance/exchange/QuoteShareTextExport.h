#pragma once

#include <QString>

// The text twin of the quote-share workbook, for a station that cannot use
// the workbook: "Export<dossier>.txt" in the program folder (Windows-1252,
// CR LF), one line per share of a paid receipt in the workbook's order, each
// line 25 fields each followed by "#": operator code, description, receipt
// number and type, date, reference, payment date, the four receipt amounts,
// principal course, activity progressive, item and sub-item, share amount,
// dossier, decision number and date, activity name, payment, share key,
// partner's tax code and name, delegated flag. Amounts with two decimals and
// a point, dates dd/mm/yyyy, Null as an empty field. Line breaks in a text
// become blanks and a "#" the word "sharp", as in the transmission files,
// so that no text shifts the fields after it.
//
// Returns the file's name, "annulla" or the empty text as the workbook
// export does (EsportaQuoteParteXLS); after a failure the file holds the
// lines written so far.
QString EsportaQuoteParteTXT();
