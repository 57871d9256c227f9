#include "core/windows/LireEuroBoxes.h"

#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/windows/AmountTyping.h"
#include "core/windows/CurrencyBoxColours.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The box's amount converted (lire to euro divide), or "0" when it holds
// no number.
void converti(const QLineEdit* da, QLineEdit* a, bool inEuro, const QString& formato) {
    const kl::Variant valore(da->text());
    if (!kl::IsNumeric(valore) || da->text().isEmpty()) {
        a->setText(QStringLiteral("0"));
        return;
    }
    const double importo = kl::CDbl(valore);
    a->setText(kl::Format(kl::Variant(inEuro ? importo / kLirePerEuro : importo * kLirePerEuro), formato));
}

}  // namespace

void PreparaCaselleImporto(QLineEdit* lire, QLineEdit* euro) {
    if (g_Valuta == QLatin1String("LIRE"))
        lire->setReadOnly(false);
    else
        euro->setReadOnly(false);
    impostaColoreSfondo(lire, g_ColoreLire);
    impostaColoreSfondo(euro, g_ColoreEuro);
}

bool AnnullamentoImportoConfermato() {
    return kl::MsgBox(QStringLiteral("Confermi annullamento dell'operazione ?"), kl::vbYesNo,
                      QStringLiteral("Inserisci/Modifica")) == kl::Answer::Yes;
}

void CambioCasellaLire(QLineEdit* lire, QLineEdit* euro) {
    FormattaImportoDigitato(lire, QStringLiteral("###,###,###,##0"));
    if (g_Valuta != QLatin1String("LIRE")) return;
    converti(lire, euro, true, QStringLiteral("###,##0.00"));
}

void CambioCasellaEuro(QLineEdit* euro, QLineEdit* lire) {
    if (g_Valuta != QLatin1String("EURO")) return;
    converti(euro, lire, false, QStringLiteral("###,###,###,##0"));
}

bool EventoCaselleImporto(QObject* oggetto, QEvent* evento, QLineEdit* euro, QAbstractButton* conferma) {
    if (oggetto == euro && evento->type() == QEvent::FocusOut)
        kl::guarded([euro] { FormattaImportoDigitato(euro, QStringLiteral("###,##0.00")); });
    if (evento->type() != QEvent::KeyPress) return false;
    const int tasto = static_cast<QKeyEvent*>(evento)->key();
    if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter) return false;
    conferma->click();
    return true;
}
