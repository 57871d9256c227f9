#pragma once

#include "r1print/p/Sez1RowsP.h"

#include <QString>
#include <QtGlobal>

struct StatoStampaR1P;

// The end of the section-1 page of a course, macro-course or project of a
// project-structured dossier, after its expense lines: the other
// co-financing, the totals row, for an activity that manages client
// companies the contributions recognised and, when the reductions lower the
// public one, the reduced contributions, the characteristics that reduce
// them and the trainee-hours deduction; the signatures, the officials' area
// with the outcome headings, the note on reduced parameters and the page
// end (SaltoPagina with its rule). Each block that would start at 25 cm or
// lower goes on a new sheet under the heading and the hours frame.
// Writes g_RapportoMonteOre on the pages that reach the deduction line
// under the directive's trainee deduction; CalcolaMonteOre there can end
// the program (a dossier without macro-courses).
void ChiudiPaginaSez1Macrocorso(PaginaSez1& pagina, qint32 IdAttivita, const QString& TipoAttivita,
                                const TotaliSpesaSez1P& totali, bool riconosciutoVisibile);

// The sum of a client-company column ("ContribPubblico", "ContribPrivato")
// at the recognised stage (60) over the reported courses of the activity at
// the driver's current row of the kind (the course itself for "C"), each
// course's sum, with `riduzioni`, times its characteristics' factor
// (CoefficienteDecurtazioneCaratteristiche) and less the trainee deduction
// of the current project (DecurtazioneAllieviMacrocorso, under the
// directive's trainee deduction). A course without companies at that stage
// adds nothing. Unrounded.
double SommaContributiAziende(const StatoStampaR1P& stato, const QString& TipoAttivita, const QString& colonna,
                              bool riduzioni);
