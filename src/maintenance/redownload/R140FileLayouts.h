#pragma once

#include "core/RecordLayout.h"
#include "maintenance/closing/ReceiptFileLayouts.h"

#include <array>
#include <string_view>

// The layouts of the transmitted consuntivo's files (core/RecordLayout.h):
// field k of a line carries the value of the column at entry k - 1 as the
// sending workstation held it. How a loader turns a field into its
// table's value (the telephone joined with its prefix, lire from euro, a
// receipt found by its transmitted number) is said beside the loader.
namespace r140::tracciato {

using kl::layout::campoDi;

// PROVVI_CONTROLLO.txt, the check's one record: pairs of a record file's
// name (field 2k - 1) and the count of its records (field 2k), for the
// files at these entries, in this order.
inline constexpr std::array<const char16_t*, 4> kControllo{u"R140_SEDE_RENDICONTO", u"R140_CONSUNTIVI", u"R140_GIUSTIF",
                                                           u"R140_QQPP"};

// The field of a control file's count of that record file.
consteval int campoConteggio(std::u16string_view file) { return 2 * campoDi(kControllo, file); }

// R140_SEDE_RENDICONTO.txt, the final report's header (Rendiconti): each
// telephone or fax field follows its prefix's field.
inline constexpr auto kSedeRendiconto = kl::layout::tracciato<57>({{6, u"CodComRend"},
                                                                   {7, u"CAPSedeRend"},
                                                                   {8, u"IndirSedeRend"},
                                                                   {9, u"PrefSedeRend"},
                                                                   {10, u"TelSedeRend"},
                                                                   {11, u"RiferimentoRend"},
                                                                   {12, u"AmmCoincide"},
                                                                   {13, u"CodComAmmRend"},
                                                                   {14, u"CAPAmmRend"},
                                                                   {15, u"IndirAmmRend"},
                                                                   {16, u"PrefAmmRend"},
                                                                   {17, u"TelAmmRend"},
                                                                   {18, u"RiferAmmRend"},
                                                                   {19, u"ContIntCC"},
                                                                   {20, u"ContNumCC"},
                                                                   {21, u"ContDesBanca"},
                                                                   {22, u"ContAge"},
                                                                   {23, u"ContIndirAge"},
                                                                   {45, u"PrefFaxSedeRend"},
                                                                   {46, u"FaxSedeRend"},
                                                                   {47, u"EmailRend"},
                                                                   {48, u"PrefFaxAmmRend"},
                                                                   {49, u"FaxAmmRend"},
                                                                   {50, u"EmailAmmRend"},
                                                                   {57, u"DataRichiestaRevisore"}});

// R140_CORSI.txt, one activity a line (Corsi).
inline constexpr auto kCorsi = kl::layout::tracciato<10>({{2, u"IdAttivita"},
                                                          {5, u"RendOre"},
                                                          {6, u"RendOreTeoria"},
                                                          {7, u"RendOrePratica"},
                                                          {8, u"RendOreStage"},
                                                          {9, u"RendAllM"},
                                                          {10, u"RendAllF"}});

// R140_CONSUNTIVI.txt, one activity and macro-item a line (Consuntivi); the
// amount in euro.
inline constexpr auto kConsuntivi = kl::layout::tracciato<8>(
    {{2, u"IdAttivita"}, {3, u"Cod_Gruppo_M"}, {4, u"Cod_Spesa_M"}, {7, u"NumAllievi"}, {8, u"Totale_Spesa_Euro"}});

// R140_SPESE_ATT.txt, one activity and macro-item a line
// (ConsuntiviAttivita).
inline constexpr auto kSpeseAttivita =
    kl::layout::tracciato<5>({{1, u"IdAttivita"}, {2, u"Cod_Gruppo_M"}, {3, u"Cod_Spesa_M"}, {5, u"TotaleSpesa"}});

// R140_SPESE_AZI.txt, one activity, client company and macro-item a line
// (ConsuntiviAzienda).
inline constexpr auto kSpeseAziende = kl::layout::tracciato<8>({{1, u"IdAttivita"},
                                                                {2, u"AzIpAddress"},
                                                                {3, u"AzCodice"},
                                                                {4, u"AzCompSubCodice"},
                                                                {5, u"Cod_Gruppo_M"},
                                                                {6, u"Cod_Spesa_M"},
                                                                {8, u"TotaleSpesa"}});

// R140_GIUSTIF.txt, one receipt a line: laid out as a closing
// declaration's receipts.
inline constexpr const auto& kGiustificativi = ricevute::tracciato::kGiustificativi;

// R140_QQPP.txt, one quote share a line: laid out as a closing
// declaration's quote shares, but the year of a flat-rate CIF share
// ("000000" in field 4) is field 23.
inline constexpr auto kQuoteParte = kl::layout::conColonnaIn<23>(ricevute::tracciato::kQuoteParte, u"AnnualitaCif", 23);

// R140_CIF.txt, one seat share a line: laid out as a closing declaration's
// CIF shares, but the amount is field 12.
inline constexpr auto kQuoteCif = kl::layout::conColonnaIn<14>(ricevute::tracciato::kQuoteCif, u"QuotaParteEuro", 12);

}  // namespace r140::tracciato
