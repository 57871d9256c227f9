#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The deduction amounts of the dossier's reported activities and the
// balance instalment still due, as the release-of-balance data window
// shows and stores them. Every amount comes from the recognised-quota and
// deduction routines of the calculations (RicavaQuotaPubblica,
// RicavaDecurtazioniCaratteristiche, CalcolaMonteOre): nothing here
// derives a deduction of its own. An amount that cannot be determined is
// never a figure: -1 for the numbers below, "NON DETERMINABILE" for the
// texts.

inline const QString kNonDeterminabile = QStringLiteral("NON DETERMINABILE");

// The deduction amount of the current activity (g_IdAttivita, made current
// by the caller); the argument finds its principal course. -1 when a
// validated characteristic lacks its certified answer, when the deduction
// or (without the directive's trainee deduction) the public quota is not a
// number, and, with the trainee deduction, when either hour total of the
// principal course is 0 or the quota or the hour totals are "NON
// DETERMINABILE". An error shows "Errore in Form.DatiVerbale::cmbCorsi_Click
// :<number> - <description>" (critical, "ERRORE"); after the bounded retry
// of the "DEBUG" command line the result is -1.
double CalcolaImportoDecurtazioni(qint32 IdAttivita);

// Every reported course of the dossier has a stored deduction amount
// within a cent of CalcolaImportoDecurtazioni (ImportiDecurtazioniAggiornati);
// leaves the current activity changed. An error shows "<number> -
// <description>" and gives false.
bool DecurtazioniAttivitaAggiornate();

// No course of the dossier (NumPratica, AnnGest) of the final report's
// types, outside CodPercorso 3, has CommittentiGestitiRicon "N". An error
// shows "Errore in Form.DatiVerbale::CommittentiGestitiRicon_Prat
// :<number> - <description>" (critical, "ERRORE") and gives false.
bool CommittentiGestitiRicon_Prat();

// Stores the deduction amount of an activity (Corsi.ImportoDecurtazioni),
// two decimals, or Null, in one transaction. Errors reach the caller.
void MemorizzaImportoDecurtazioni(qint32 IdAttivita, std::optional<double> importo);

// How many times a failing step of the balance is run before the balance
// gives up.
constexpr int kTentativiRataSaldo = 3;

// The balance instalment still due, "#,##0.00" in the Italian form (a
// negative balance keeps its minus): the public quota of each reported
// activity (Rendicontato "S", with approved expenses, of the final report's
// types) less its deduction amount, less the instalments paid (Pratica_Rata
// rows with a mandate date). "NON DETERMINABILE", without a message, while
// a validated characteristic of a reported activity lacks its certified
// answer, while the client companies of a dossier that manages them are not
// all handled at riconosciuto, or when the deduction of an activity cannot
// be determined. A step that fails shows "Errore in
// Form.DatiVerbale::Calc_RataSaldo :<number> - <description>" (critical,
// "ERRORE") and is run again, at most kTentativiRataSaldo times in all;
// then the result is "NON DETERMINABILE". g_IdAttivita is given back its
// value on every way out.
QString Calc_RataSaldo();
