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
// positions keep their values, and bold is left on with
// grassettoSenzaColonne. Ends at the start of a line, otherwise bold off.
void StampaTabellaOre(StatoStampaR1P& stato, bool conColonne, bool grassettoSenzaColonne = false);

// The trainee titles on the absolute row y (twips), in the font in force:
// "Maschi" and "Femmine" of both groups at their columns and the two "Tot."
// where the hours' "Tot." begin (XInizioTot...), recording the six trainee
// columns.
void StampaTabellaAllievi(StatoStampaR1P& stato, double y);
