#pragma once

#include "core/ReplyFields.h"
#include "platform/base/Variant.h"

#include <QString>

// One more kind of reply field: a value bound for a column of a known type
// (a file whose fields fill a table's columns by position). The column's
// kind chooses the reader: a whole number within the column's range (Byte
// 0-255, Integer and Long their signed ranges), a text that fits the
// column's size (a memo any length), a date dd/mm/yyyy of years 100-9999,
// a yes/no (SiNoDiRisposta), a Double a decimal of at most 15 digits with
// a point or a comma, a Currency an amount in the currency range (both may
// be negative). The value is the one the reader yields, typed for the
// column. Columns of other kinds (single precision, binary) take the text
// as it is, converted by the column: no reply fills one.
CampoLetto<kl::Variant> ValorePerColonna(const QString& testo, int tipo, int dimensione);
