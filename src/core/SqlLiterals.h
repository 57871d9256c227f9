#pragma once

#include <QDate>
#include <QString>

// Values written into SQL of the database's dialect: texts between single
// quotes with every apostrophe doubled, so that no value can change what a
// statement does; numbers with a point as decimal separator.
QString sqlTesto(const QString& testo);
QString sqlNumero(double numero);

// A date written into SQL of the database's dialect (#MM/dd/yyyy#); "Null"
// for a date that is not valid, so that it matches nothing.
QString LetteraleData(const QDate& data);
