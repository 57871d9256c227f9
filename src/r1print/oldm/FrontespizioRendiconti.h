#pragma once

struct StatoRendiconti;

// The front page "RENDICONTO GENERALE" of the older M-layout R/1 as a print
// job of its own, from DatiRendiconto: the logos and the dossier's province
// logo (none for a province without its picture), the addressee and its
// ProvinceIndir address, the titles, the dossier and the training body, the
// legal and administrative seats, the auditor of a self-certified
// directive, the boxed authorisation acts with the three activity counts,
// the notice on errors and the page foot. NumPagina is 2 afterwards and the
// origins -340.2 and -396.9; the job ends in every run mode without a
// question. A directive structure other than "S" and "N" shows the
// structure message and ends the program, the page discarded.
void StampaFrontespizio(StatoRendiconti& stato);
