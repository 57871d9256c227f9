#pragma once

struct StatoRendicontiII;

// The one-row totals the overall-data page prints, opened into the state
// over the working-context dossier's reported activities (group, operator,
// year and dossier number, bound); "the type" is TipoAttivita "C" or "P"
// under structure "S" and "C" under "N":
//   RsSezione             Sum(RendOre), the type
//   RsOreRendicontate     Sum(Val_Att_e_Ore.Ore) of the closing period (99)
//                         on the items that count for the total hours
//                         (Centri_di_Costo_Spese.Concorre_Totale_Ore "S"),
//                         the type
//   RsOreRiconosciute     Sum(RiconOre) of the certified ones (Certificato
//                         "S"), the type
//   RsTotaliAllievi       the closing declarations' male and female trainees
//                         (Spese_Sostenute, period 99) and Sum(RendAllM),
//                         Sum(RendAllF)
//   RsAllieviRiconosciuti Sum(RiconAllM), Sum(RiconAllF) over the same rows
//   RsValoreAtteso        Sum(RendVA) AS TotRendVA, Sum(RiconVA) AS TotRiconVA
// and TotaleValoreAtteso, the sum of the activities' closing expected values
// (CaricaStampaValoreAttesoChiusura), -1 as soon as one differs by cost
// centre. A structure other than "S" and "N" shows the structure message
// and ends the program. Database errors reach the caller.
void ApriTotaliDatiComplessivi(StatoRendicontiII& stato);

// Closes the totals the page has read (RsValoreAtteso stays until the next
// run replaces it).
void ChiudiTotaliDatiComplessivi(StatoRendicontiII& stato);
