#pragma once

#include "r1print/kit/R1PageEnd.h"

struct R1PageState;

// The front page of the current M-layout R/1 as a print job of its own:
// addressee and logos, title, dossier and implementing body, legal seat,
// administrative seat (or the sentence that it coincides), the auditor for a
// self-certified directive, the boxed determination and activity counts,
// the notice on errors and the foot. Reads DatiIntestazioneR1; leaves
// NumPagina at 2, OffsetX at -340.2 and OffsetY at -396.9. A directive
// structure other than "S" and "N" shows the structure message and ends the
// program before the counts (the page is discarded). The page is portrait
// whatever the previous page left; it goes to the printer after the
// question `domanda` names (none by default).
// Which values of entry 26 print the administrative seat's block: every one
// but "SI", or "NO" alone (any other then prints the sentence that the two
// seats coincide).
enum class SedeAmministrativaR1 { SalvoSI, SoloNO };
void StampaFrontespizioR1(R1PageState& stato, DomandaStampa domanda = DomandaStampa::Mai,
                          SedeAmministrativaR1 sede = SedeAmministrativaR1::SalvoSI);
