#pragma once

#include "platform/base/Variant.h"

#include <QString>

#include <functional>

struct R1PageState;

// The running state and the drawing rules shared by the section-1 pages of
// an activity and of an intervention: cells on a running absolute y, the
// page-break rule, rules and bars, amounts as printed.

inline constexpr double kPassoSez1 = 7 * 56.7;  // row pitch, 0.7 cm
inline constexpr double kYInizioSez1 = 3345.3;  // first row after a heading

enum class TitoliSez1 {
    ConDurata,    // the column titles with "Durata", setting the anchors
    SenzaDurata,  // the column titles only (the font is left bold)
    Nessuno,      // no titles (the officials' outcome rows)
};

struct PaginaSez1 {
    R1PageState& stato;
    // The heading the page repeats after a page break.
    std::function<void(const R1PageState&)> testata;
    double y = 0;  // running position, absolute twips
};

// The page-break rule, before a row: when y / 56.7 is 250 or more, the page
// ends (SaltoPagina without rule), the heading and the titles are printed
// again and y goes back to the first row. True when the page broke.
bool saltoSeFondoSez1(PaginaSez1& pagina, TitoliSez1 titoli);

// A cell at (cm, y): the text printed, ending the line or staying on it;
// then the window gets a chance to repaint.
void cellaSez1(const PaginaSez1& pagina, double cm, const QString& testo, bool fineRiga = false);
// A cell ending on an anchor (twips) at y.
void cellaAncorataSez1(const PaginaSez1& pagina, double ancora, const QString& testo, bool fineRiga = false);

// Moves the printer down by the given centimetres from its current y.
void scendiSez1(double cm);

// The table rule at y: (0.2 cm, y) to (19.3 cm, y + 5 twips).
void rigaSez1(const R1PageState& stato, double y);
// A bar at x cm from y1 to y2 (absolute twips).
void barraSez1(const R1PageState& stato, double cm, double y1, double y2);

// The officials' placeholders of the recognised expected value (30 dots)
// and of a recognised amount (14 dots).
inline const QString kPuntiniVASez1 = QString(30, QLatin1Char('.'));
inline const QString kPuntiniSpesaSez1 = QStringLiteral("..............");

// A value's text padded on its left to `larghezza` characters.
QString numeroSez1(const kl::Variant& valore, int larghezza);

// "Progr. " and the merge number padded on its left to 3 characters.
QString etichettaProgr(int progrAccorp);

// An amount as the page prints it with `formato`, and the amount a total
// adds for it: the printed figure, rounded to two decimals.
struct ImportoStampato {
    QString testo;
    double valore = 0;
};
ImportoStampato importoStampato(double importo, const QString& formato);

// The client companies' other co-financing on the printer's current line:
// "Altro Cof.to" at 14.5 cm and the amount ending on the RICONOSCIUTO
// anchor; nothing for 0.
void stampaAltroCofinanziamento(const R1PageState& stato, double importo);

// A block of two contributions and their sum below the table, each label
// and amount on its own line from 14.5 cm, the amounts ending on the
// RICONOSCIUTO anchor, closed by a bar at 14.1 cm from the table's top and
// a short rule to 19.3 cm.
void stampaBloccoContributi(const R1PageState& stato, const QString& etichettaPubblico, double pubblico,
                            const QString& etichettaPrivato, double privato);

// "E.  " and the text, with blanks on its left up to 18 characters.
QString cellaEuro(const QString& importo);
