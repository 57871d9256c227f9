#pragma once

struct StatoRendicontiP;

// The page elements of the older P-layout form's section-1 pages, on the
// current P form's section-1 tables and the page kit's furniture, with this
// form's values. Positions are twips from OffsetX and OffsetY, which the
// page sets first; none sets the font name or size. The other elements
// these pages use are the shared ones under the same names:
//   PosizioneAllineata             PosizioneAllineata (older M form; kit's
//                                  StampaAllineato): "sx" at x, "ct" centred
//                                  on x, "dx" and any other mode ending at x
//   DescrizioneMacrovoce           DescrizioneMacrovoce (current P form)
//   NessunCorsoCertificato         NessunCorsoCertificato (older M form)

// The hours-table heading: rules at 48, 55 and 62 mm from 2 to 193 mm, the
// bold group titles "PREVENTIVO", "CONSUNTIVO", "RICONOSCIUTO" on row 50 mm.
// With the hours also "Durata" (bold) at 7 mm and, not bold, on row 57 mm
// "Teor.", "   Prat.", "   Stage", "     Tot." from 33 mm and "Teor.",
// "   Prat.", "   Stage", "     ", "Tot." from 88 and 142 mm, recording the
// fourteen hour edges (ColPrev..., ColCons..., ColRic...), then one line
// end. Without the hours an empty line ends it, the font left bold and the
// edges as they were.
void StampaIntestazioneTabella(StatoRendicontiP& stato, bool conOre);

// The trainee headings on the absolute row y: "Maschi" at 94 and 149 mm,
// "Femmine" at 111 and 164 mm, "Tot." where the two hours' "Tot." begin
// (ColConsTotaleSx, ColRicTotaleSx: 0 before any heading with the hours),
// recording the six trainee edges. Each heading ends its line.
void StampaIntestazioneAllievi(StatoRendicontiP& stato, double y);

// The page foot of a section-1 sheet: a rule from (0, 264 mm) to (195 mm,
// 264.4 mm), "Pag." at 90 mm and NumeroPagina as a printed number at
// 100 mm on row 281 mm, NumeroPagina then one more, the version flush with
// the printable width on that row; then the job goes to the printer in
// every run mode.
void StampaPiePagina(StatoRendicontiP& stato);

// The section title and the heading of the course, or of the handicap
// intervention and its parent course, on the current row of RsStampa: the
// kit's StampaTestataSez1Attivita and StampaTestataSez1Intervento.
void StampaIntestazioneAttivita(const StatoRendicontiP& stato);
void StampaIntestazioneIntervento(const StatoRendicontiP& stato);
