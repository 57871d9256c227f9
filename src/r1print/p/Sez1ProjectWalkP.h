#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

struct StatoStampaR1P;

// The page of one activity of a project-structured dossier: its IdAttivita
// and its kind, "C" (course), "M" (macro-course) or "P" (project).
using PaginaProgettoP = std::function<void(StatoStampaR1P&, qint32 IdAttivita, const QString& TipoAttivita)>;

// Section 1 of a project-structured dossier, project by project of
// rsProgetti (apriProgetti), the bar following the 0-based position of the
// project: when the dossier has macro-courses, for each reported
// macro-course of the project (rsMacrocorsi) the page of each of its
// reported courses (rsCorsiMacrocorso, found through IdMacroCorso), then
// the macro-course's page; without macro-courses the page of each reported
// course of the project (found through IdCorsoPrincipale); then the
// project's page. Each list stays on the row being printed while `pagina`
// runs, and every list is closed at the end. False, with nothing printed,
// when the dossier has no reported project. Errors reach the caller.
bool StampaSez1Progetti(StatoStampaR1P& stato, const PaginaProgettoP& pagina);
