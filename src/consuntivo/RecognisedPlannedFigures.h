#pragma once

#include <QString>
#include <QtGlobal>

// What the riconosciuto checks compare the recognised figures with: the
// activity's planned hours and expected value, its recognised macro-items
// against the maturato and the consuntivo, and its approved total. The
// approved items count through Centri_di_Costo_Spese (joined on Cod_Spesa
// and Cod_Gruppo). Figures are 16-bit, rounded half to even (beyond the
// range: error 6). Database errors reach the caller.

// The approved hours (Ore_Spesa) of the items with Concorre_Totale_Ore "S";
// none: Corsi.DurataAnnOre; Null there: 0.
qint16 OrePreviste(qint32 IdAttivita);

// The planned expected value. Under directive 13 of 2008, 2009 and 2010,
// for any kind but the handicap intervention, ValoreAttesoPreventivo.
// Otherwise the largest approved Allievi_Valore of the items counting for
// the expected value and the hours plus the largest of those counting for
// the expected value only; outside those three directives a 0 gives way
// to Corsi.AllieviPrevisti.
qint16 ValoreAttesoPrevisto(qint32 IdAttivita, bool interventoHandicap);

// The first maturato macro-item of a public group (Centri_di_Costo
// .Concorre_Fonti "N") whose recognised euro amount (Riconosciuti_Provvi)
// exceeds the lesser of its maturato and its consuntivo (Consuntivi):
// the message telling it; empty when there is none. A missing row or a
// Null amount counts as 0, so a macro-item without a consuntivo admits no
// recognised amount.
QString MacrovoceRiconosciutaOltreIlLimite(qint32 IdAttivita);

// The approved euro total (TotEuro at stage 18) of the groups with
// Centri_di_Costo.Concorre_Calcolo "S", to the cent as its two-decimal
// format shows it (a decimal half away from zero); none: 0.
double TotaleApprovatoCalcolo(qint32 IdAttivita);
