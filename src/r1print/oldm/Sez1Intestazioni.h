#pragma once

#include "r1print/current/Sez1PageFlow.h"

#include <QString>
#include <QtGlobal>

struct StatoRendiconti;

// The furniture of the older M-layout form's section-1 pages: headings,
// column headings with their "Tot." edges, trainee sub-headings, the page
// end and the alignment of a figure on a column. Each is the current M
// layout's routine with this form's values (the first amount group is
// "MATURATO"; a page ends with the rule above its foot). Positions are
// twips from OrigineX and OrigineY; none sets the font name or size.

// Whether an activity carries the expected-value rows: under structure "S"
// when ProgrAccorp is greater than 0, under "N" when it is less than 1; any
// other structure shows the structure message and ends the program.
// IdAttivita is not used.
bool AttivitaConValoreAtteso(qint32 IdAttivita, int ProgrAccorp);

// "Maschi", "Femmine" and "Tot." of the CONSUNTIVO and RICONOSCIUTO groups
// on the absolute row Y.
void StampaColonneAllievi(const StatoRendiconti& stato, double Y);

// The rules and the "MATURATO", "CONSUNTIVO", "RICONOSCIUTO" headings; with
// ConDurata the "Durata" row too, whose three "Tot." headings set
// m_XTotMaturato, m_XTotConsuntivo and m_XTotRiconosciuto to the printer's x
// after each. Without it bold stays on and the edges keep their values.
void StampaIntestazioneColonne(StatoRendiconti& stato, bool ConDurata);

// The end of a section-1 page: the rule at 26.40 cm, "Pag." and NumPagina
// (then one more), the version flush right, and the end of the print job
// in every run mode, without a question.
void ChiudiPagina(StatoRendiconti& stato);

// The page headers of an activity and of an intervention from the current
// row of RsStampa (Null columns print as empty texts). An activity without
// CodAzione prints "---" under structure "S", nothing under "N", and ends
// the program under any other; an intervention's code is cut after 56
// characters and its parent course follows on its own line.
void StampaTestataAttivita(const StatoRendiconti& stato);
void StampaTestataIntervento(const StatoRendiconti& stato);

// Where a text must start to be aligned on X: "sx" at X, "ct" centred on X,
// "dx" and any other code ending at X (the printer's current font).
double PosizioneAllineata(const QString& Testo, double X, const QString& Allineamento);

// This form's section-1 furniture on the current pages' routines: every page
// ends with the rule above its foot, the first amount group is "MATURATO".
ModelloSez1 ModelloSez1Rendiconti();

// The running state of one section-1 page group of this form, for the
// page-break rule of the pages (saltoSeFondoSez1): from 250 mm (Y at least
// 14175) ChiudiPagina, the given heading again, the column headings and Y
// back to 3345.3.
PaginaSez1 PaginaSez1Rendiconti(StatoRendiconti& stato, std::function<void(const R1PageState&)> testata);
