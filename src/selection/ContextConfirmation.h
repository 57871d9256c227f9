#pragma once

class FinestraServizi;
struct SceltaContesto;

// The confirmation of the working-context window ("Conferma"). In order:
//  1. a closing declaration already entered on another calendar year of the
//     dossier is refused ("Selezione");
//  2. a dossier whose handicap interventions have parent dossiers missing
//     from the database is refused with their list ("selezione criteri");
//  3. a dossier managing client companies, downloaded without them
//     (AziendeCorsi), is refused (with a second notice when the context in
//     force has a closing declaration);
//  4. under directives 5/2004, 2/2005, 33/2006 and 1/2006 a dossier still
//     awaiting the reduction of certification costs is refused;
//  the minimum period (3rd quadrimester 2000, PeriodoMinimoAmmesso) is
//  refused with "Anno Solare e Quadrimestre non compatibili. Non sono
//  ammessi periodi inferiori al 3° quadrimestre 2000." - tested before the
//  period checks, so that a refused choice never has a declaration moved;
//  5. the period checks (PeriodChecks.h) unless the dossier's final report
//     was transmitted or its auditor requested; they may change
//     `scelta.annoSolare`;
//  6. the one row of Impostazioni is edited in place (never inserted):
//     operator, year, directive, calendar year, period code ("C" for the
//     closing one), g_Valuta and dossier;
//  7. the working context is reloaded (ImpostaPreselezioni,
//     LeggiRendicontoTrasmesso);
//  8. what the dossier's state forbids is told ("Selezione Criteri");
//  9. the receipts alignment when the directive requires receipts and the
//     final report is not transmitted (may end the program);
//  10. the flat-rate CIF branch (FlatRateCifRealignment.h; may end the
//     program);
//  11. the receipts connection is closed and the hour split repaired
//     (CorreggiOreTeoriaPraticaStage).
// Database errors are not trapped.
enum class EsitoConferma {
    Fermata,          // refused before the write: Impostazioni as it was
    ContestoScritto,  // written and reloaded, but the CIF realignment found other users: the window stays
    Conclusa,         // every step ran: the window is unloaded
};
EsitoConferma ConfermaContestoSelezion(SceltaContesto& scelta, FinestraServizi& finestra);
