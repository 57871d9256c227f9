#pragma once

#include <QString>

// Under the current directive rules (DirettivaConSezioneVAOre) and while the
// final report is not transmitted, the certification of the working-context
// dossier's activities must come from a version of the receipts program
// that also certified the new "RIDETERMINATO" data (Certificato633 "S" in
// the sibling database). Activities certified in KL5500.mdb without it are
// listed and, after the user confirms, uncertified (Certificato 'N',
// CommittentiGestitiRicon Null); under an L2 directive with project
// operations the projects' certification and flat-rate CIF quote shares in
// the sibling database are reset too. Both databases change together or
// not at all.
//
// Refreshes g_RendicontoTrasmesso first. When the user refuses, nothing
// changes: the program ends after its message (KL5500.mdb closed), and the
// question comes back at the next start. NumPratica is only shown in the
// question; the queries use g_NumPratica. Database errors reach the caller.
void InvalidaRiconosciutoVersionePrecedente(const QString& NumPratica);
