#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

// Rules of the section-1 header boxes that touch no control: the date
// boxes' completion when the operator leaves them, and the sums of the
// trainee and hour boxes.

// A day or month of one character gets "0" in front ("7" -> "07"); any
// other text, empty included, stays.
QString FormattaDueCifre(const QString& testo);

// A year of exactly two characters gets its century: "19" in front when
// its value is above 80 ("81" -> "1981"), "20" otherwise ("80" -> "2080",
// "05" -> "2005"); texts of other lengths stay ("5", "2005").
QString AnnoConSecolo(const QString& testo);

// Trainees recorded on a course row: 0 when either count is Null,
// otherwise their sum.
qint32 SommaAllievi(const kl::Variant& maschi, const kl::Variant& femmine);

// The value of a typed box in a sum: its text as a whole number (read with
// the Italian separators, halves to even) when it reads as a number, 0
// otherwise. A number beyond 32 bits raises 6 (Overflow).
qint32 ValoreCasella(const QString& testo);

// The sum of two trainee boxes as a plain whole number ("12" and "abc" give
// "12"); a sum above 32767, beyond the trainee counts, raises 6.
QString TotaleAllieviCaselle(const QString& maschi, const QString& femmine);

// The total hours of three typed parts (theory, practice, stage) in the
// format "#,###,##0"; empty when all three texts are empty. A sum beyond
// 32 bits raises 6.
QString TotaleOreParti(const QString& teoria, const QString& pratica, const QString& stage);
