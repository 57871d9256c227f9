#pragma once

// Marks as admitted (Ammesso "S") every enrolment of AllieviIscrizioni, of
// every dossier, whose EsitoFinale is "IDONEO", "NON IDONEO", "ASSENTE" or
// "ATTESTATO DI FREQUENZA"; other rows are left as they are, and nothing is
// set to "N". One statement in one transaction. An error is shown (number,
// " - ", description) and leaves the enrolments as they were; the caller is
// never told, and goes on.
void ImpostaAllieviAmmessi();
