#pragma once

#include <QString>

// Whether the public maturato of the working-context activity (g_IdAttivita)
// and period (g_AnnoSolare, g_QuadrimestreNum) may be computed, read from
// the saved declaration tables. Checked in this order:
//  1. the activity has its Spese_Sostenute row of the period;
//  2. then, first match: an intervention ("I" in g_TipoAttivita) passes; a
//     course not merged (g_CorsoSelezParte2 0) passes when every course
//     merged into it has its declaration (Accorpati_Gestiti); a merged
//     course passes under structure "S", and under "N" only on an L2
//     directive with project operations; any other structure ends the
//     program (strutturaDirettivaNonGestita);
//  3. whatever came before, a saved client company of the period without
//     its NumAllievi refuses, and its message replaces any earlier one.
// The refusal's message, or an empty text when the maturato is available.
// Errors reach the caller.
QString MotivoMaturatoNonDisponibile();

// The title of the refusal's message box.
inline const QString kTitoloMaturatoPubblico = QStringLiteral("MATURATO PUBBLICO");

// The sums of the client companies' ContribPubblico and ContribPrivato in
// the work copy AziendeCorsiDichiarazioni_Provvi for the activity and period
// (AnnoSolare compared as text), as plain number texts (CampoInStringa
// "num": a point, no grouping); empty texts when there are no rows. Errors
// reach the caller.
struct ContributiCommittenti {
    QString pubblico;
    QString privato;
};
ContributiCommittenti SommeContributiCommittenti();
