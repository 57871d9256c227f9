#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The figures the client-company window shows for the company on display.

// The company's consuntivo total: the sum of TotaleSpesa of its rows of
// QryRendConsuntivoAzienda_Provvi (or of the query `sorgente`, such as
// QryRendRiconosciutoAzienda_Provvi), every macro-item counted whatever its
// Concorre_Calcolo (0 without amounts). Database errors reach the caller.
double TotaleSpeseAzienda(qint32 IdAttivita, const QString& AzIpAddress, qint32 AzCodice, qint16 AzCompSubCodice,
                          const QString& sorgente = QStringLiteral("QryRendConsuntivoAzienda_Provvi"));

// The indicative split of a company's cost into a public and a private
// share (shown, never stored), from what the window shows: the minimum
// private percentage P (a byte), the company's trainees N (16 bits), the
// trainees of all the companies T (16 bits), the activity-level total A and
// the company's own expenses S (Italian number texts). In doubles, left to
// right: Q = N / T * A, C = S + Q, M = C / 100 * P; when M > S the public
// share is C / 100 * (100 - P) and the private one C / 100 * P, otherwise
// Q and S. Both rounded to 2 decimals (half to even). Empty when a value is
// missing or not a number, out of its range, or T is 0.
struct QuoteAzienda {
    double pubblica = 0;
    double privata = 0;
};
std::optional<QuoteAzienda> CalcolaQuoteConsuntivoAzienda(const QString& percentuale, const QString& allievi,
                                                          double totaleAllievi, const QString& totaleAttivita,
                                                          const QString& speseAzienda);

// The trainees of all the companies of AziendeCorsi40_Provvi (Null counted
// as 0). Database errors reach the caller.
double TotaleAllieviAziende40();
