#pragma once

struct StatoStampaR1P;

// The titles of the section-1 tables of the P form, which record in the state
// where each column title ends: the figures below are right-aligned there
// (StampaAllineato with "dx").

// The frame of the hours table (rules and the bold group titles) and, with
// conColonne, the "Durata" row: "Teor.", "   Prat.", "   Stage" and
// "     Tot." from 3.3 cm (PREVENTIVO), the same with "     " and "Tot."
// apart from 8.8 cm (CONSUNTIVO) and 14.2 cm (RICONOSCIUTO), on row 5.7 cm,
// recording the fourteen hour columns (XInizioTot... where "Tot." begins);
// where the state's table has the " II Revisione" column, its titles from
// 20.0 cm as those of CONSUNTIVO, recording nothing. Without conColonne the
// positions keep their values. Ends with bold off at the start of a line,
// unless `opzioni` say otherwise.
struct OpzioniTabellaOre {
    // Without conColonne the font is left bold (the frame's titles are).
    bool grassettoSenzaColonne = false;
    // The three groups stay on the "Durata" row and one line end follows
    // the last; false ends the line after each group, then once more.
    bool gruppiInRiga = false;
};
void StampaTabellaOre(StatoStampaR1P& stato, bool conColonne, const OpzioniTabellaOre& opzioni = {});

// The trainee titles on the absolute row y (twips), in the font in force:
// "Maschi" and "Femmine" of both groups at their columns and the two "Tot."
// where the hours' "Tot." begin (XInizioTot...), recording the six trainee
// columns.
void StampaTabellaAllievi(StatoStampaR1P& stato, double y);
