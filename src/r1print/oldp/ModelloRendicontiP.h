#pragma once

struct StatoRendicontiP;

// The print driver of the older P-layout R/1 (StampaModelloR1): the
// current M layout's driver (its steps, section keys, captions, pauses and
// empty-section messages) on this form's pages, called by their names:
// StampaFrontespizio; section 1 under structure "N" StampaSez1Attivita for
// each reported principal course, under "S" for each reported project the
// pages StampaSez1Macrocorso of its courses, macro-courses and the project
// (RsProgetti, RsMacrocorsi and RsCorsiComponenti positioned on the row
// being printed); StampaSez1Intervento for each reported handicap
// intervention; StampaDatiComplessivi on the totals of the dossier
// (TotValoreAttesoPreventivo -1 from the first activity without a single
// expected value); StampaSez2; StSezione3_4; StampaSez5AAllievi with
// StampaSez5ACommittenti; StampaSez5BDocenti; StampaSez5CNonRendicontate
// over the final report's activity types; the operations' check lists.
// All of them when g_SezioneDaStampare is empty, else from the named one to
// the end of that section ("Frontespizio" or any value not known: the front
// page only; "ContoEconomico": nothing, the status line untouched). In the
// "DEBUG" run mode the run opens with the notice "Salviamo l'Amazzonia
// (questo messaggio serve solo in Run Time).". A single section without
// rows shows its information message; a whole print leaves it out, and an
// empty section 1 leaves out the interventions and the overall data too; a
// whole print of a dossier without its QryOperRend row leaves section 2
// out. NumeroPagina starts at 1 and runs on across the sections. The
// one-second pauses block the window. The working context's texts are
// bound values of the queries, the determina compared as trimmed text. A
// directive structure other than "S" and "N" ends the program with its
// message. Expects DatiStampa loaded (CaricaDatiStampa) and
// DescrizioneTipoStampa and StampaBozza set. Errors of the database, the
// printer and the pages reach the caller.
void StampaModelloR1(StatoRendicontiP& stato);
