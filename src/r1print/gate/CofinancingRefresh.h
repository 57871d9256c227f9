#pragma once

class FinestraCofinanziamento;

// The minimum private co-financing percentages of the working-context
// dossier's client companies against those the region holds now, among the
// completeness checks of the definitive print. The download (every activity
// of the dossier, with the "Stampa defintiva Mod. R1" refusal) deletes an
// earlier reply file first, so only this reply's file decides; none: False,
// no further message. The consuntivo companies (stage 40) are compared:
//  - unchanged: True;
//  - an empty or unreadable file: False after its message, nothing changed;
//  - changed: the reported activities' CommittentiGestitiRicon (a
//    self-certified directive) or CommittentiGestiti (any other) becomes
//    "N", the company shares are recomputed with the new percentages
//    (AggiornaQuoteCommittenti), the outcome is told (the closing line
//    naming the section that confirms the data again: "Riconosciuto
//    Committenti" or "Consuntivo Committenti") and False.
// TempPercAzienda is dropped on every way out, an error's included; the
// reply file stays. Database errors reach the caller.
bool VerificaPercentualiCofinanziamento(FinestraCofinanziamento& finestra);
