#pragma once

struct StatoRendicontiP;

// The page "DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE" of the
// older P-layout R/1 on the totals the driver opened (RsStampa,
// RsTotOrePreventivo, RsTotOreRiconosciute, RsTotAllievi,
// RsTotAllieviRiconosciuti, RsTotValoreAtteso, TotValoreAttesoPreventivo):
// the current P form's page with this form's readings. The hours frame is
// this form's (StampaIntestazioneTabella, its continuation titles left
// bold); the planned hours of the driver's totals, the declared hours, the
// hour totals and the planned expected value print as numbers (after the
// sign's blank); the declared trainees print their figures whatever the
// courses reported; of the client companies only the recognised
// contributions print (and, under the deductions, the reduced ones). The
// recognised costs pair with the declared ones by macro-item; a cost row
// at 25 cm or lower goes on a new sheet under the page's own title and
// identification line and the hours frame. Leaves the offsets at 0 and
// -396.9 and the totals open. A directive structure other than "S" and
// "N" ends the program; nothing else is trapped.
void StampaDatiComplessivi(StatoRendicontiP& stato);
