#pragma once

#include <QtGlobal>

// The public maturato of an activity: the sum, over its declared items of
// the period that are approved at stage 18 and whose group's Concorre_Fonti
// is present and not "S", of each item's maturato (CalcolaMaturatoPerTipo,
// with the activity's TipoAttivita). These three show their errors (a
// per-item failure is first shown by CalcolaMaturatoPerTipo itself), which
// then reach the caller; an unhandled directive structure still ends the
// program.

// For the year and period given, unrounded. An error shows "Maturato
// pubblico (CaricaMaturatoQ) - number - description" (critical, title
// "Contattare il V.M.T.").
double CalcolaMaturatoPubblico(qint32 IdAttivita, int AnnoSolare, int Quadrimestre);

// The closing period (99) of any year, per item with year 0; unrounded; its
// errors as CalcolaMaturatoPubblico.
double CalcolaMaturatoPubblicoChiusura(qint32 IdAttivita);

// The same brought to two decimals by formatting it ("###,###,##0.00") and
// reading the text back: a half cent goes away from zero (0.125 gives
// 0.13), unlike the stored amounts' rule. Its error message is shown only
// in the "DEBUG" run mode.
double CalcolaMaturatoPubblicoChiusura580(qint32 IdAttivita);

// Sum(TotEuro) of the activity's approved rows, of every stage, whose group
// has Concorre_Calcolo "S" and Concorre_Fonti "N". No such row raises 94
// (the sum is empty); other errors reach the caller too.
double TotaleApprovatoPubblico(qint32 IdAttivita);
