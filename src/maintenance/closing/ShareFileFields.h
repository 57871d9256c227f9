#pragma once

#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/ReadAheadRecords.h"
#include "maintenance/closing/ReceiptFileLayouts.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

// What the loaders of the downloaded receipts files share: a line's fields,
// the fields of the shares files' columns and the channel a shares file is
// read through.
namespace carico_ricevute {

// A field (1-based) of the line in hand, as the channel gives it.
using Campo = std::function<const QString&(int n)>;

// The field of a column of a shares file's layout.
inline int campoQuote(std::span<const char16_t* const> tracciato, std::u16string_view colonna) {
    return kl::layout::campoIn(tracciato, colonna);
}

// The fields of a shares file's columns, found in its layout once for the
// file rather than at every value read.
struct CampiQuote {
    explicit CampiQuote(std::span<const char16_t* const> tracciato)
        : progr(campoQuote(tracciato, u"ProgrGiustificativo")),
          annualita(campoQuote(tracciato, u"AnnualitaCif")),
          grupOpe(campoQuote(tracciato, u"GrupOpe")),
          operatore(campoQuote(tracciato, u"Operatore")),
          attivita(campoQuote(tracciato, u"IDAttivita")),
          voce(campoQuote(tracciato, u"CodVoceSpesa")),
          sottoVoce(campoQuote(tracciato, u"CodSottoVoceSpesa")),
          quota(campoQuote(tracciato, u"QuotaParteEuro")) {}
    int progr;
    int annualita;
    int grupOpe;
    int operatore;
    int attivita;
    int voce;
    int sottoVoce;
    int quota;
};

// The channel a shares load reads its file through: the records read ahead
// when they are of that file and layout, otherwise the caller's.
inline std::optional<CanaleScarico> canaleAnticipato(RecordAnticipati* anticipati, const CanaleScarico& canale,
                                                     const QString& nomeFile,
                                                     std::span<const char16_t* const> tracciato) {
    if (!anticipati) return std::nullopt;
    return anticipati->prendi(canale, nomeFile, tracciato);
}

// The failure's text of an empty file, when the caller keeps one.
inline void vuoto(const CanaleScarico& canale, const QString& testo) {
    if (canale.fallimento && !testo.isEmpty()) canale.fallimento(testo);
}

}  // namespace carico_ricevute
