#pragma once

// The declaration selector's clean-up on closing, by g_StrutturaProgetto:
//  "S": every project ("P") of the working-context dossier none of whose
//       merged courses has a declaration of the working-context period
//       (EsisteAccorpatoDichiarato) loses its rows of that calendar year and
//       period in Spese_Sostenute, Spese_Sostenute_SEDEGIUST and Val_Att_e_Ore
//       (the empty declaration the selector gave it), whatever they hold;
//  "N": nothing;
//  anything else: strutturaDirettivaNonGestita (the program ends).
// The deletions run in one transaction: on a failure none is kept and the
// error reaches the caller.
void PulisciDichiarazioniProgettiNonGestiti();
