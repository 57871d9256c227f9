#pragma once

#include "maintenance/closing/ReceiptLoaders.h"
#include "platform/base/Variant.h"

#include <QHash>
#include <QString>

#include <memory>
#include <utility>

// The receipts a download marked ("X"/99), as the receipts load hands them
// on and the shares' loads look their shares' receipts up in.
namespace carico_ricevute {

// Folds a text as the engine compares texts (letter case ignored); Null
// stays apart from every text.
QString chiaveTesto(const kl::Variant& v);
// The text as QString::toCaseFolded gives it: the engine's key of texts
// equal but for letter case (kl::db::textKey), which folds one of ASCII
// alone (as central numbers are) without the Unicode tables and shares one
// with no capital as it is.
QString piegaCentrale(const QString& testo);

// The receipts marked by this download, by the key of their central number
// (chiaveTesto): local number and CIF year.
struct GiustificativoMarcato {
    QString numero;
    QString annualita;
};
using MarcatiPerCentrale = QHash<QString, GiustificativoMarcato>;

}  // namespace carico_ricevute

// The receipts marked by this download ("X"/99), by central number (letter
// case ignored, as the engine compares): the first of each in table order
// gives the local number and the CIF year. The share loaders read them once:
// they add no marked receipt.
class GiustificativiMarcati {
public:
    // Those a receipts load wrote, one per central number.
    explicit GiustificativiMarcati(carico_ricevute::MarcatiPerCentrale marcati) : marcati_(std::move(marcati)) {}
    // Those the table holds now.
    GiustificativiMarcati();
    // The receipt of a central number; an empty number when there is none.
    carico_ricevute::GiustificativoMarcato di(const QString& centrale) const;

    // The condition of the receipts marked.
    static inline const QString kMarcati = QStringLiteral("GrupOpe_UT = 'X' AND Operatore_UT = 99");

private:
    carico_ricevute::MarcatiPerCentrale marcati_;
    // The number looked up, folded: a text of ASCII letters and digits is
    // folded here in place rather than into a new text at each share.
    mutable QString piegato_;
};

namespace carico_ricevute {

// The marked receipts a share load looks its shares up in: those the quote
// shares' load left when it was handed some (see MarcatiPassati), otherwise
// read now.
std::shared_ptr<const GiustificativiMarcati> marcatiDelCaricamento(MarcatiPassati* passati);

// The failure of a share whose receipt the download did not mark.
[[noreturn]] void ricevutaNonCaricata(const QString& centrale, const QString& quota, const QString& procedura);

}  // namespace carico_ricevute
