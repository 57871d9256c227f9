#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class FontiPrivatePratica;

// The private contribution of an activity: the accrued share of its approved
// amounts in private groups (Centri_di_Costo.Concorre_Fonti "S"), by the
// activity's private counting code Corsi.ConteggioContrPrivato:
//   14  Round(declared value / Allievi_Valore x TotEuro, 2)
//   15  Round(public maturato / approved public total x TotEuro, 2)
//   99  TotEuro as stored, unrounded
//   other codes  0
// Rounding is arrotondaImporto (half to even). The declared value is a
// 16-bit whole number (empty: 0; decimals rounded half to even). A zero
// divisor raises 11 (6 when the dividend is 0 too), as the program's
// division does.

// For the period given, from the saved declaration: every declared private
// row, each with its own approved row (the lowest stage). Items 17-3 and
// 17-4 always go by rule 14. Item 17-1 under code 14 shows "Per la spesa
// privata 17-1 il codice conteggio privato 14 è inappropriato." (information,
// "Verifica codice conteggio"); then with the command line exactly "DEBUG"
// "Per poter procedere forzo 'l_tipo_conteggio = 15'" and rule 15, otherwise
// "Non è possibile proseguire con l'utilizzo dell'applicativo." and the
// program ends (kl::ProgramEnded). Rule 15 with no approved row adds 0.
// Errors reach the caller: no approved row under 14 or 99 (3021, naming the
// activity and the item, so that the user can tell what to re-download), an empty
// code, Allievi_Valore or TotEuro (94), a zero divisor, an empty public
// total (94), a public maturato that could not be computed (after its
// message).
double CalcolaContributoPrivato(qint32 IdAttivita, int Quadrimestre, int AnnoSolare);

// The closing period from the work copy: the first declared private row of
// Val_Att_e_Ore_Provvi (any period) and the first approved private row of the
// activity (lowest group, item and stage). Code 14 with a declared value of 0
// gives 0 without reading the approved row. Public maturato:
// CalcolaMaturatoPubblicoChiusura. Errors reach the caller (no approved
// private row: 3021).
double CalcolaContrPrivato(qint32 IdAttivita);

// The same with the public maturato rounded to two decimals
// (CalcolaMaturatoPubblicoChiusura580); every error is shown as
// "number - description" and then reaches the caller. With `fonti` (a rebuild of the
// dossier's activities, after the activity's group-10 reset) the rows it
// holds stand for the activity's reads.
double CalcolaContrPrivato580(qint32 IdAttivita, FontiPrivatePratica* fonti = nullptr);

// The private contribution of a re-determined public maturato (the older
// section-1 window's rideterminato), summed over the activity's approved
// rows of group 17 (every stage, by item), each by the activity's code, 14
// for items 17-3 and 17-4:
//   14  the recognised trainee parameter n (`allieviRiconosciuti` as a
//       16-bit whole number: an empty or non-numeric text raises 13); n = 0
//       adds nothing, otherwise Round(n / A x E, 2)
//   15  Round(R / S x E, 2), R the re-determined public total (0 without
//       one), S TotaleApprovatoPubblico
//   99  E as stored, unrounded
//   other codes  nothing.
// A and E are Allievi_Valore and TotEuro of the funding row, the activity's
// first approved row of a private group by group, item and stage, read only
// where a rule needs it. Item 17-1 under code 14 is a fault of the dossier's
// parameters: "Parametri errati nel codice conteggio contributo privato."
// (critical) and the program ends (kl::ProgramEnded); with the command line
// exactly "DEBUG" it goes by 15. Errors reach the caller: no funding row
// (3021), an empty code or Allievi_Valore (94), a zero divisor, no public
// approved row (94).
double CalcolaContrPrivatoRideterminato(qint32 IdAttivita, const QString& allieviRiconosciuti,
                                        const std::optional<double>& totalePubblico);

// Concorre_Fonti of the group is "S" (empty: false). A group missing from
// Centri_di_Costo raises 3021.
bool LeggiConcorreFonti(int Cod_Gruppo);
