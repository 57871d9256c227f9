#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>

// Record lines of the transmission files: "#", the fields joined by "#,#",
// "#"; field 1 is the record letter.

// The line of the fields as given, not cleaned.
QString ComponiRecord(const QStringList& campi);

// Line breaks to blanks (LF first, then CR: a CR LF pair gives two blanks),
// then a "#" inside a field to "sharp" (ProteggiCancelletti). A line without
// "#" is returned after the first step only.
QString PulisciTestoRecord(const QString& riga);

// A "#" that stands inside a field becomes "sharp"; the field delimiters
// ("#,#", the opening and the closing "#") stay. "@@@" stands for the
// separator while the line is worked on, so a field holding "@@@" comes out
// as "#,#". Empty gives empty.
QString ProteggiCancelletti(const QString& riga);

// Null: empty; a text as stored (blanks kept); any other value its text
// form, trimmed.
QString CampoRecordInTesto(const kl::Variant& valore);

// A short-date text (day/month/year) as "yyyymmdd"; empty gives empty, a
// text that is no date raises 13.
QString FormattaDataAAAAMMGG(const QString& data);

// Fields that a record always leaves empty.
QString CampoVuotoR1A(const kl::Variant& valore);
QString CampoVuotoR1B(const kl::Variant& valore);

// A yes/no column as a flag: "S" when true, "N" when false or Null.
QString FlagRecord(const kl::Variant& valore);

// A date column as "yyyymmdd"; Null gives an empty field.
QString DataRecord(const kl::Variant& valore);

// A column "as stored": Null gives an empty field, a text is kept as it is
// and a number is its plain text with a point for decimals, as every amount
// of the files ("12", "7.5").
QString NumeroRecord(const kl::Variant& valore);

// A number in the regional form that the rideterminato values and hours
// of the final-report file carry: the program's Italian number-to-text
// form, with a decimal comma ("7,5"). The only fields of the files whose
// decimals are not written with a point. Null gives an empty field.
QString NumeroRegionale(const kl::Variant& valore);

// An amount: Format with the mask, its decimal comma turned into a point.
// Null gives an empty field.
QString ImportoRecord(const kl::Variant& valore, const QString& maschera = QStringLiteral("###########0.00"));

// The same for an amount that must be there: Null raises 94.
QString ImportoRecordObbligatorio(const kl::Variant& valore,
                                  const QString& maschera = QStringLiteral("###########0.00"));
