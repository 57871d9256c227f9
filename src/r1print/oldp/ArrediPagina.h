#pragma once

#include "platform/base/Variant.h"

#include <QString>

struct StatoRendicontiP;

// The page furniture of the older P-layout R/1 form. Its small routines
// that need none of this form's values are the shared ones, under the same
// names and called directly:
//   CentraTesto                    CentraTesto (older M form; kit's
//                                  CentraTestoStampa)
//   StampaFirmaSoggettoAttuatore,  the older M form's routines of the same
//   StampaFirmaRevisore            names (kit's StampaFirme...)
//   BarraSeValorizzato             BarraSeValorizzato (kit)
//   AvanzaProgresso                AggiornaAvanzamento (kit), through the
//                                  state's progress interface
//   Attendi                        Attendi(secondi, kAttesaP) (kit)

// The page heading on row 10 mm of the offsets: the day of printing as
// "dd/mm/yyyy" (bold, 8 pt) at 7 mm, DescrizioneTipoStampa (bold, 10 pt,
// underlined) at 176 mm, "Mod. R/1" (bold, 8 pt) at 99 mm. Leaves 8 pt, bold
// and underline off, the font name as it was. The kit's
// StampaIntestazionePagina.
void IntestazionePagina(const StatoRendicontiP& stato);

// The foot that ends a list page's print job: OffsetX 0, a rule from
// (0, OffsetY + 249 mm) to (195 mm, OffsetY + 249.4 mm), the training body's
// signature block 5 mm below it with a gap of 10 mm; then OffsetX -6 mm and
// OffsetY -7 mm (they stay so), "Pag." at 96 mm and NumeroPagina as a
// printed number at 106 mm on row 278 mm, NumeroPagina then one more, the
// version "(" g_Versione ")" flush with the printable width on that row;
// then the job goes to the printer, in the "FUNZIONARIO" and "DEBUG" run
// modes only after "Stampare?" is answered Yes (No throws it away, its
// number used up). The section-5 lists' SaltoPaginaSez5.
void FinePagina(StatoRendicontiP& stato);

// The closing block of a list page: a rule from (OffsetX, OffsetY + 249 mm)
// to (OffsetX + 190 mm, OffsetY + 249.4 mm) and the training body's signature
// block on row OffsetY + 255 mm with a gap of 10 mm. The offsets, the page
// number and the job stay as they are. The kit's StampaFirmaPiePagina.
void ChiudiPaginaAllievi(const StatoRendicontiP& stato);

// "" for Null, otherwise the value's text as the regional settings write it
// (0 gives "0").
QString TestoCampo(const kl::Variant& valore);

// Whether an activity row carries its own amounts: under structure "S" when
// its grouping number is greater than 0, under "N" when it is less than 1;
// any other structure shows the structure message and ends the program.
bool AttivitaConImporti(int ProgrAccorp);
