#pragma once

#include <QString>

// Small text procedures: numbers into SQL, fields out of delimited texts,
// apostrophes in SQL literals, dates for the central services.

// The first "," among all characters but the last becomes "." (a number
// typed with the Italian decimal comma, ready for SQL); the last character
// is not looked at.
QString VirgolaInPunto(const QString& testo);

// The n-th field (1-based) of a text whose fields each end with the
// separator. Past the last field it gives the last one; a text that does
// not end with the separator loses its own last character in its last field.
QString EstraiCampoN(const QString& testo, QChar separatore, int n);

// The part with that index (0-based) of the text split at every occurrence
// of the delimiter, without blanks around it. An index past the last part
// raises AppError 9.
QString EstraiElementoSplit(const QString& testo, const QString& delimitatore, int indice);

// The number of "." in the text; more than 255 raise AppError 6.
int ContaPunti(const QString& testo);

// Every apostrophe doubled, for an SQL literal in single quotes.
QString RaddoppiaApiciTesto(const QString& testo);
QString DuplicaApici(const QString& testo);

QString RimuoviApici(const QString& testo);

// "dd/mm/yyyy[ hh:nn...]" as the central services read a date: day, "-",
// the month's English abbreviation in lower case ("mar"; nothing for a
// month that is not 01 to 12), "-", then the ten characters from the year
// on ("05-mar-2009 14:30").
QString FormattaDataPerServer(const QString& data);

// The short-date pattern of the program's regional settings ("dd/MM/yyyy").
QString LeggiFormatoDataBreve();
