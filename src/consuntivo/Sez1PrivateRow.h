#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

// The private-contribution row of the section-1 statements: the one amount
// of a work copy that the operator never types. The private row is the
// first row by key of the activity whose macro-item CdC_Ms (current
// directive and year) gives to a private group (Concorre_Fonti "S"); the
// private approved items are the activity's Corsi_Spese_Approvate rows of
// such a group, the public ones those of a group whose Concorre_Fonti is
// set to another value. Amounts are rounded half to even; the lire are the
// euro × 1936.27 to the whole lira.
//
// A zero or empty divisor (an approved Allievi_Valore of 0 or empty under
// code 14, no public approved amount under code 15, an empty rideterminato
// total) computes no amount: the private row is emptied and the message
// "CONTRIBUTO PRIVATO" names the activity and the item. Database errors
// reach the caller.

// The consuntivo (Consuntivi_Provvi) from the first private approved item:
// 14 by the trainees typed (allievi), 15 in proportion to the stated
// public costs (0 while one of them is empty), 99 the approved amount; any
// other code writes nothing. False when nothing was written.
bool CalcolaContributoPrivatoConsuntivo(qint32 IdAttivita, const kl::Variant& conteggio, int allievi);

struct ContributoRiconosciuto {
    bool scritto = false;  // the private row was written
    // D + K + F: the private share of the rideterminato; Null when the
    // amount could not be computed.
    kl::Variant rideterminato = kl::Variant::null();
};

// The recognised amounts (Riconosciuti_Provvi), summed over every private
// approved item: items 17-3 and 17-4 always by trainees (code 14), the
// others by the activity's code (17-1 under code 14 is told as an anomaly
// and still computed by trainees). allievi is the recognised trainee
// parameter, rideterminatoPubblico the public rideterminato total (Null
// while it cannot be determined), cifForfait whether the activity keeps its
// CIF at a flat rate (the shares are then net of it, divided by 1.2). When
// the activity's flat-rate CIF quote share exists in the receipts database
// (opened shared for the question), the trainee and approved shares are
// raised again by 1.2.
ContributoRiconosciuto CalcolaContributoPrivatoRiconosciuto(qint32 IdAttivita, const kl::Variant& conteggio,
                                                            int allievi, const kl::Variant& rideterminatoPubblico,
                                                            bool cifForfait);

// The P-layout window's recognised amounts (Riconosciuti_Provvi), summed
// over every private approved item, each by its code: items 17-3 and 17-4
// always 14, the others the activity's `conteggio`:
//   14  Round(P / Allievi_Valore x TotEuro, 2), P the recognised trainee
//       parameter of 17-3 (allievi173) or 17-4 (allievi174), 0 for any
//       other item
//   15  Round(R / A x TotEuro, 2), R the recognised amounts of the rows
//       outside the private macro groups (an empty one counting 0), A the
//       approved amount of the public items; nothing while a recognised
//       public macro-item has no amount
//   99  TotEuro
//   other codes  nothing
// Item 17-1 under code 14 is told (information, "Controllo Tipo Conteggio
// Privato") and still counted by trainees; with the command line "DEBUG" it
// goes by 15, silently. The sum is written into the private row, euro and
// lire, also when it is 0. Without a private row, or with a zero or empty
// divisor (Allievi_Valore under 14, A under 15), a message
// ("CONTRIBUTO PRIVATO") names the activity and the item and nothing is
// written. True when written.
bool CalcolaContributoPrivatoRiconosciutoP(qint32 IdAttivita, const kl::Variant& conteggio, int allievi173,
                                           int allievi174);

// The older window's recognised amounts (Riconosciuti_Provvi), summed over
// every private approved item, each by its code and rounded to cents:
// items 17-3 and 17-4 always 14, the others the activity's `conteggio`:
//   14  allievi / Allievi_Valore x TotEuro, allievi the recognised trainee
//       parameter, whatever the item
//   15  R / A x TotEuro, R the recognised amounts of the rows outside the
//       private macro groups (an empty one counting 0), A the approved
//       amount of the public items
//   99  TotEuro
//   other codes  nothing
// Item 17-1 under code 14 is told ("Anomalia nei dati del Corso") and still
// counted by trainees; with the command line "DEBUG" a second message says
// it goes by 15, and it does. The sum is written into the private row, euro
// and lire, also when it is 0. Without a private row, with a zero or empty
// divisor (Allievi_Valore under 14, A under 15) or with an empty code for
// an item it decides, a message ("CONTRIBUTO PRIVATO") names the activity
// and the item and nothing is written. True when written.
bool CalcolaContributoPrivatoRiconosciutoOLD(qint32 IdAttivita, const kl::Variant& conteggio, int allievi);
