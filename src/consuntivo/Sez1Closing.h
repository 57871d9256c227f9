#pragma once

#include "platform/base/Variant.h"

#include <QString>

// What the section-1 window leaves behind when it closes: its work tables
// emptied and, on the activity selector, the reporting state of the
// activity in the mode's terms.

// A state line of the selector: its text and colour.
struct StatoChiusuraSez1 {
    QString testo;
    int rosso = 0;
    int verde = 0;
    int blu = 0;
};

// By Corsi.Rendicontato: "" not yet compiled (red), "N" suppressed or not
// reportable (orange; the P-layout window says instead that the operator
// withdrew it, `ritirataDallOperatore`), "S" reported (green), anything
// else, Null included, not determinable (orange).
StatoChiusuraSez1 StatoRendicontoChiusura(const kl::Variant& Rendicontato, bool ritirataDallOperatore = false);
// By Corsi.Certificato: "" not yet certified (red), "S" certified (green),
// anything else, "N" and Null included, not determinable (orange).
StatoChiusuraSez1 StatoCertificazioneChiusura(const kl::Variant& Certificato);

// Empties the mode's statement work copy (Riconosciuti_Provvi when
// riconosciuto, Consuntivi_Provvi otherwise) and the work table of the
// maturato by macro-item (TblMaturatiParziali), whole, in one transaction
// on KL5500.mdb; database errors reach the caller with nothing emptied.
// The other work tables keep their rows.
void SvuotaTabelleLavoroSez1(bool riconosciuto);
