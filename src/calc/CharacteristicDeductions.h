#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Deductions of the recognised amounts for course characteristics certified
// "N" (Caratteristiche, decoding table CaratteristicheDecurtazioni), on the
// working context: current activity g_IdAttivita, dossier g_NumPratica,
// directive g_CodDiret and year g_AnnGest, province g_ProvPratica. Amounts
// travel as text: "#,##0.00" in the program's Italian form ("1.234,50"),
// "NON DETERMINABILE" when the value cannot be determined (a result, no
// message), or the empty text after an error.
//
// The trapping procedures show "<prefix><number> - <description>"
// (critical, "ERRORE") and give false or the empty text.

// The product of PercDecurtazione / 100 over the activity's characteristics
// certified "N" with a deduction row (same topic and characteristic) of the
// dossier's province, the context's directive and year, above 0; 1 when
// none. Unrounded. Errors reach the caller.
double CoefficienteDecurtazioneCaratteristiche(qint32 IdAttivita);

// Every validated characteristic of the current activity has a certified
// answer; false with no current activity.
bool CompilazioneRispCert();

// Some validated characteristic certified "N" of the dossier's activities
// has a deduction row of its activity's province above 0; no answer after
// its error box, the question left open.
std::optional<bool> DecurtazioneCaratteristiche();

// Corsi.CommittentiGestitiRicon of the current activity is "S".
bool CommittentiGestitiRicon();

// The recognised public quota of the current activity: with client
// companies managed, the public contributions of its stage-60 companies
// ("NON DETERMINABILE" until the recognition management is done);
// otherwise its Riconosciuti of the public groups (Concorre_Fonti "N").
// "0" when nothing is summed, empty with no current activity.
QString RicavaQuotaPubblica();

// The part of the public quota that the deductions take away: Q - Q x P, P
// the product of PercDecurtazione / 100 over the validated characteristics
// certified "N" (a province or general deduction row each; none: skipped).
// "NON DETERMINABILE" when a validated characteristic lacks its certified
// answer or the client companies' recognition is not managed.
QString RicavaDecurtazioniCaratteristiche();

// The text form of an amount ("#,##0.00"), and back (nullopt-like: false
// when the text is not a number).
QString testoImporto(double importo);
bool leggiImporto(const QString& testo, double* importo);
