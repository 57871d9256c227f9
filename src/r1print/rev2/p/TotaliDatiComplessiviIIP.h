#pragma once

struct StatoStampaIIP;

// The one-row totals the print run opens for the overall-data page, each
// over the Corsi rows of the dossier (group, operator, year and dossier
// number; directive and determination not compared), with the reported
// types "C" and "P" under structure "S", "C" alone under "N", and the
// certified types "I", "C" and "P" under "S", "I" and "C" under "N":
//   rsStampa                  TotOreTeoriaC, TotOrePraticaC, TotOreStageC
//                             (Rendicontato "S", reported types)
//   rsTotOrePreventivo        TotOreTeoriaP, TotOrePraticaP, TotOreStageP
//                             (Rendicontato "S", reported types)
//   rsTotOreRiconosciute      TotOreTeoriaR, TotOrePraticaR, TotOreStageR
//                             (Certificato "S", reported types)
//   rsTotAllievi              TotAllP, TotAllM, TotAllF (Rendicontato "S")
//   rsTotAllieviRiconosciuti  TotAllM_R, TotAllF_R (Certificato "S",
//                             certified types)
//   rsTotValoreAtteso         TotRendVA, TotRiconVA (Rendicontato "S")
// and TotValoreAttesoPreventivo: the sum of the approved expected values
// (CaricaStampaValoreAttesoPreventivo) of the reported activities of every
// type by key, or -1 at the first that has no single value. A directive
// structure other than "S" and "N" shows the structure message and ends the
// program before anything is opened. Database errors reach the caller.
void ApriTotaliDatiComplessivi(StatoStampaIIP& stato);

// Closes the six recordsets above.
void ChiudiTotaliDatiComplessivi(StatoStampaIIP& stato);
