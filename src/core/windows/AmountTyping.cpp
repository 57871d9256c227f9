#include "core/windows/AmountTyping.h"

#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

#include <QLineEdit>

namespace {

int separatoriDelValore(double valore) {
    if (valore >= 0 && valore < 1e3) return 0;
    if (valore >= 1e3 && valore < 1e6) return 1;
    if (valore >= 1e6 && valore < 1e9) return 2;
    if (valore >= 1e9 && valore < 1e12) return 3;
    return 4;
}

}  // namespace

void FormattaImportoDigitato(QLineEdit* casella, const QString& formato) {
    const int cursore = casella->cursorPosition();
    QString testo = kl::Format(kl::Variant(casella->text()), formato);
    double valore = 0;
    if (kl::IsNumeric(kl::Variant(testo)))
        valore = kl::CDbl(kl::Variant(testo));
    else
        testo.clear();
    if (casella->text() != testo) casella->setText(testo);
    casella->setCursorPosition(qMin(cursore + separatoriDelValore(valore), static_cast<int>(testo.size())));
}
