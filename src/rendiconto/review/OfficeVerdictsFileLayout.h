#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The layout of the offices' verdicts on the receipts, the file that
// GIUST_NON_AMMISSIBILI sends back: one record line per receipt examined,
// field k about the ElencoGiustif column at entry k - 1 (none: the
// application does not read that field). The application reads the file by
// these entries, and whatever writes such a file for it writes it by the
// same.
namespace rendiconto::tracciato {

inline constexpr char16_t kFileGiustificativiControllati[] = u"GiustificativiControllati.tx1";

// Fields 1 to 7 identify the receipt (Data written day/month/year), 12 is
// the verdict and 13 the office's note; a line holds at most 51 fields.
inline constexpr std::array<const char16_t*, 13> kGiustificativiControllati{u"ProgrGiustificativo",
                                                                            u"TipoGiustif",
                                                                            u"NumFattura",
                                                                            u"Descrizione",
                                                                            u"Data",
                                                                            u"Riferimento",
                                                                            u"Riferimento_CodFisc",
                                                                            nullptr,
                                                                            nullptr,
                                                                            nullptr,
                                                                            nullptr,
                                                                            u"Ammissibile",
                                                                            u"AmmissibileNote"};

// The entry of a column of the layout; a name that is none of its columns
// does not compile.
consteval std::size_t campoGiustificativo(std::u16string_view colonna) {
    for (std::size_t i = 0; i < kGiustificativiControllati.size(); ++i)
        if (kGiustificativiControllati[i] && colonna == kGiustificativiControllati[i]) return i;
    throw "not a column of GiustificativiControllati.tx1";
}

// The verdict field says the opposite of its column: kVerdettoNonAmmissibile
// there marks a receipt NOT admissible, stored in Ammissibile as
// kNonAmmissibile; any other value is stored as sent.
inline constexpr char16_t kVerdettoNonAmmissibile[] = u"S";
inline constexpr char16_t kNonAmmissibile[] = u"N";

}  // namespace rendiconto::tracciato
