#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The readers of the fields of the region's replies (record lines, reply
// files): one per kind of value, shared by every caller, so that a field is
// read by one rule before it is stored, shown or sent. Each gives the value
// exactly as the text holds it, or refuses the text and says why (a phrase
// that follows the field's name in a message: "è vuoto", "non è un numero
// intero", ...). None of them cuts, rounds or guesses.
//
// Common to all: blanks (U+0020) around the value are allowed and dropped;
// any other character outside the forms below refuses the text, a NUL, a CR,
// a LF, a tab or a non-ASCII digit included. The empty text (or blanks
// alone) is refused as "è vuoto"; a caller for which empty means "not set"
// tests for it before calling.
//
// - InteroDiRisposta: a whole number from `minimo` to `massimo`, written as
//   ASCII digits with a leading "-" when negative; leading zeros allowed.
//   No "+", no point or comma, no exponent, no grouping. The range is that
//   of the column the value goes to (kMassimoByte, kMassimoInteger,
//   kMassimoLong); a count has 0 as its minimum (ConteggioDiRisposta).
// - ImportoDiRisposta: an amount in the currency range (at most
//   922337203685477.5807 either way), in the forms of the region's files:
//   digits ("1234"), digits with a point as decimal separator ("1234.5"),
//   or digits with a comma as decimal separator, points then grouping the
//   whole part by threes ("1.234,50", "1234,50"). At most four decimals;
//   a leading "-" only when the caller admits negative amounts. No exponent,
//   no "+", no point in last or first place.
// - DecimaleDiRisposta: a decimal bound for a floating-point column (a
//   coefficient, a percentage): digits, optionally followed by the decimal
//   separator and at least one digit. The separator is a point, or a comma
//   too when the caller admits it (SeparatoreDecimale); a leading "-" only
//   when the caller admits negative values; no grouping, no "+", no
//   exponent, no separator in first or last place. At most 15 digits in
//   all, leading zeros of the whole part and trailing zeros of the decimals
//   not counted: the precision a double keeps, so that the value is the
//   double nearest the text and reads back as the same digits.
// - SiNoDiRisposta: a yes/no value: "True", "Vero", "Yes", "Sì", "Si", "On"
//   for yes and "False", "Falso", "No", "Off" for no, in any letter case
//   (the names the engine's conversion of a text into a yes/no column
//   takes), or a whole number as InteroDiRisposta reads it within the range
//   of a Long, 0 for no and any other for yes (the engine's truth of a
//   number). A decimal, an exponent or any other word is refused.
// - DataDiRisposta: a real date written "dd/mm/yyyy": day and month of one
//   or two digits, a year of exactly four digits from 0100 to 9999 (the
//   years the program's dates can hold). "31/12/09", "31/02/2010",
//   "31-12-2010", "31/12/0009" and a time are refused.
// - PercentualeDiRisposta: a whole percentage from 0 to 100, in digits,
//   optionally followed by a point and zeros only ("10.0" is 10; "7.5" and
//   "1.5e1" are refused). A point is never a thousands separator in a reply:
//   numbers there have a point as decimal separator.
// - ChiaveDiRisposta: a key of what was asked for: the text, blanks around
//   dropped, equal to one of `attese`; anything else (another dossier's key)
//   is refused.
// - DataNascitaDiRisposta: the birth date of a person's register (the
//   trainee and teacher files of the final report and of the transmitted
//   consuntivo), written "ddmmyyyy": exactly eight ASCII digits, day, month
//   and year, forming a real date of a year from 0100 to 9999. Those files
//   may leave it empty (a field the line lacks reads as empty): unlike the
//   other readers, the empty text (or blanks alone) is read, as the empty
//   text. It gives the eight digits as received (blanks around dropped),
//   for the callers that store day, month and year by position. "1021990",
//   "31021990", "010219900", "01/02/1990", "01021990 10:00" and "01020009"
//   are refused.
// - TestoDiRisposta: a text that goes into a column of `massimo` characters
//   (a negative `massimo`: a text bound for no column, such as a value sent
//   on in a query): refused when longer, or when it holds a NUL, CR, LF or
//   another line break (U+2028, U+2029); never cut. Blanks are kept.

// A field read, or refused with the reason.
template <class T>
struct CampoLetto {
    std::optional<T> valore;
    QString motivo;  // empty when read

    explicit operator bool() const { return valore.has_value(); }
    const T& operator*() const { return *valore; }
    const T* operator->() const { return &*valore; }
};

inline constexpr qint64 kMassimoByte = 255;
inline constexpr qint64 kMassimoInteger = 32767;
inline constexpr qint64 kMassimoLong = 2147483647;

CampoLetto<qint64> InteroDiRisposta(const QString& testo, qint64 minimo, qint64 massimo);
inline CampoLetto<qint64> ConteggioDiRisposta(const QString& testo, qint64 massimo) {
    return InteroDiRisposta(testo, 0, massimo);
}

// An amount: its value in units of 1/10000 (the currency's scale, exact)
// and as the double nearest the decimal text.
struct ImportoLetto {
    qint64 decimillesimi = 0;
    double valore = 0;
};
enum class SegnoImporto { SoloPositivo, AncheNegativo };
CampoLetto<ImportoLetto> ImportoDiRisposta(const QString& testo, SegnoImporto segno = SegnoImporto::SoloPositivo);

enum class SeparatoreDecimale { Punto, PuntoOVirgola };
CampoLetto<double> DecimaleDiRisposta(const QString& testo,
                                      SeparatoreDecimale separatore = SeparatoreDecimale::PuntoOVirgola,
                                      SegnoImporto segno = SegnoImporto::SoloPositivo);

CampoLetto<bool> SiNoDiRisposta(const QString& testo);

CampoLetto<QDate> DataDiRisposta(const QString& testo);

// The eight digits "ddmmyyyy", or the empty text when none was given.
CampoLetto<QString> DataNascitaDiRisposta(const QString& testo);

CampoLetto<qint16> PercentualeDiRisposta(const QString& testo);

CampoLetto<QString> ChiaveDiRisposta(const QString& testo, const QStringList& attese);

CampoLetto<QString> TestoDiRisposta(const QString& testo, qsizetype massimo = -1);

// A field's text as a message shows it: control characters as "?" and,
// past 40 characters, cut with "..." (a message only names it).
QString CampoComeMostrato(const QString& testo);

// The line of a message that names a refused field: `campo` of the service
// `servizio` followed by what it holds and why it was refused, as in
// "Il campo NUMVERBALE del servizio NUMVERBALE riporta \"abc\", che non è un
// numero intero", what it holds shown by CampoComeMostrato.
QString RigaCampoRifiutato(const QString& servizio, const QString& campo, const QString& testo, const QString& motivo);
