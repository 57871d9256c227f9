#pragma once

#include "core/RecordLayout.h"

#include <array>

// The layouts of the receipts files that the central archives give back
// (core/RecordLayout.h): field k of a line carries the value of the column
// at entry k - 1 as the sending workstation held it. The receipts loaders
// read them by these entries.
namespace ricevute::tracciato {

// The receipts (PROVVI_GIUSTIFICATIVI.txt of a closing declaration,
// R140_GIUSTIF.txt of a transmitted consuntivo) into ElencoGiustif: field 4
// is the number the receipt was sent under (the sending workstation's
// ProgrGiustificativo), kept in ProgrGiustificativo_UT; amounts in euro;
// the invoice a credit note reduces (fields 22 to 24) is read only where
// the loader's options say so.
inline constexpr auto kGiustificativi = kl::layout::tracciato<28>({{2, u"GrupOpe"},
                                                                   {3, u"Operatore"},
                                                                   {4, u"ProgrGiustificativo_UT"},
                                                                   {5, u"TipoGiustif"},
                                                                   {6, u"NumFattura"},
                                                                   {7, u"Descrizione"},
                                                                   {8, u"Data"},
                                                                   {9, u"Riferimento"},
                                                                   {10, u"Riferimento_CodFisc"},
                                                                   {11, u"DataQuietanza"},
                                                                   {12, u"ImponibileTotEuro"},
                                                                   {13, u"IVATotEuro"},
                                                                   {14, u"AltriOneriEuro"},
                                                                   {15, u"ImportoTotaleEuro"},
                                                                   {17, u"CodPag"},
                                                                   {18, u"AltroPag"},
                                                                   {22, u"NumFatturaAcc"},
                                                                   {23, u"DataFatturaAcc"},
                                                                   {24, u"CodFiscFatturaAcc"},
                                                                   {28, u"CostoIndirettoFunzionamento"}});

// The quote shares of a closing declaration (PROVVI_QUOTE_PARTE.txt) into
// GiustifCorsi: field 4 the number its receipt was sent under, "000000"
// for a share of the collective CIF receipt, whose year is field 25.
inline constexpr auto kQuoteParte = kl::layout::tracciato<25>({{2, u"GrupOpe"},
                                                               {3, u"Operatore"},
                                                               {4, u"ProgrGiustificativo"},
                                                               {5, u"IDAttivita"},
                                                               {12, u"CodVoceSpesa"},
                                                               {13, u"CodSottoVoceSpesa"},
                                                               {14, u"QuotaParteEuro"},
                                                               {25, u"AnnualitaCif"}});

// The CIF shares of a closing declaration (PROVVI_QUOTE_PARTE_CIF.txt)
// into GiustifSede: field 4 the number its receipt was sent under.
inline constexpr auto kQuoteCif = kl::layout::tracciato<14>({{2, u"GrupOpe"},
                                                             {3, u"Operatore"},
                                                             {4, u"ProgrGiustificativo"},
                                                             {5, u"CodVoceSpesa"},
                                                             {6, u"CodSottoVoceSpesa"},
                                                             {7, u"QuotaParteEuro"},
                                                             {14, u"AnnualitaCif"}});

}  // namespace ricevute::tracciato
