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

// What the older section-1 window counts otherwise.
struct OpzioniValoreAttesoPrevisto {
    // Directive 13 of 2010 is one of the apprenticeship directives below,
    // with those of 2008 and 2009.
    bool direttiva13Del2010 = true;
};

// The planned expected value. Under directive 13 of 2008, 2009 and 2010,
// for any kind but the handicap intervention, ValoreAttesoPreventivo.
// Otherwise the largest approved Allievi_Valore of the items counting for
// the expected value and the hours plus the largest of those counting for
// the expected value only; outside those three directives a 0 gives way
// to Corsi.AllieviPrevisti.
qint16 ValoreAttesoPrevisto(qint32 IdAttivita, bool interventoHandicap,
                            const OpzioniValoreAttesoPrevisto& opzioni = {});

// Which macro-items the older section-1 window compares, and how.
struct OpzioniMacrovociRiconosciute {
    // Every macro-item but 17.0 (a handicap intervention's statement)
    // instead of those of the public groups; the message on one line.
    bool tranne17_0 = false;
    // A macro-item whose consuntivo or recognised row is missing, or whose
    // maturato, consuntivo or recognised amount is Null, is an error of the
    // check (kl::AppError 3021 or 94, naming the macro-item) instead of
    // counting 0: the work copies are built from the saved rows, so the
    // figures must be there.
    bool importiNecessari = false;
};

// The first maturato macro-item (by Cod_Gruppo_M, Cod_Spesa_M) of a public
// group (Centri_di_Costo.Concorre_Fonti "N") whose recognised euro amount
// (Riconosciuti_Provvi) exceeds, to the cent, the lesser of its maturato
// and its consuntivo (Consuntivi): the message telling it; empty when
// there is none. A missing row or a Null amount counts as 0, so a
// macro-item without a consuntivo admits no recognised amount.
QString MacrovoceRiconosciutaOltreIlLimite(qint32 IdAttivita, const OpzioniMacrovociRiconosciute& opzioni = {});

// The course in which a handicap intervention takes place has its
// riconosciuto saved: Riconosciuti holds a row of a course that is its own
// principal course (IdAttivita = IdCorsoPrincipale) and is the principal
// course of the intervention's parent course. A parent without a
// principal course has none.
bool CorsoDiIntegrazioneRiconosciuto(qint32 IdCorsoPadre);

// The euro total of the activity's public macro-items (Cod_Gruppo_M other
// than 17) of a statement table (Consuntivi, Riconosciuti_Provvi), taken to
// the cent (half to even). No such row, or only Null amounts: 0, or with
// `necessario` an error of the caller's check (kl::AppError 94 naming the
// table).
double TotalePubblicoMacrovoci(const QString& tabella, qint32 IdAttivita, bool necessario = false);

// The approved euro total (TotEuro at stage 18) of the groups with
// Centri_di_Costo.Concorre_Calcolo "S", to the cent as its two-decimal
// format shows it (a decimal half away from zero); none: 0.
double TotaleApprovatoCalcolo(qint32 IdAttivita);
