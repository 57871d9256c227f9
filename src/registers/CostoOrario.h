#pragma once

#include <QString>

#include <optional>

// The hourly cost of an enrolment or a teacher assignment: typed in the
// working currency and kept in both, lire formatted "###,###,##0", euro
// "###,##0.00", converted at 1936.27 lire to the euro.

constexpr double kLireEuro = 1936.27;

// A number typed in the Italian form (thousands point, decimal comma);
// none for an empty text or anything else.
std::optional<double> NumeroDigitato(const QString& testo);

// The cost of a grid row as its box shows it in the working currency:
// the euro cell formatted "###,##0.00" or the lire cell "###,###,##0"; an
// empty cell gives `vuoto`.
QString CostoMostrato(const QString& cellaLire, const QString& cellaEuro, bool euro, const QString& vuoto);

// The cost confirmed in the working currency: the typed text unchanged in
// its own currency's cell, the other computed from `costo`.
struct CostoDueValute {
    QString lire;
    QString euro;
};
CostoDueValute CostoConfermato(const QString& testo, double costo, bool euro);
