#pragma once

// Deletes, in every dossier, the trainee enrolments (AllieviIscrizioni) of
// the directive-13 courses whose final report was not transmitted
// (RendicontoTrasmesso False; Null does not qualify) and that are the
// principal course (IdCorsoPrincipale) of some activity merged into another
// (ProgrAccorp > 0). The enrolments of the merged activities stay. One
// statement with fail-on-error; errors reach the caller.
void EliminaAllieviPratica();
