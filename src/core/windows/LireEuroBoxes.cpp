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

#include <cmath>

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

bool ImportoCasellaAmmesso(const QLineEdit* euro, const QString& titolo) {
    const QString testo = euro->text();
    if (testo.isEmpty()) return true;
    // A text typed with two commas (possible when Enter comes before the
    // box is re-formatted) is no number.
    if (!kl::IsNumeric(kl::Variant(testo))) {
        kl::MsgBox(QStringLiteral("L'importo indicato non è un numero valido."), kl::vbExclamation, titolo);
        return false;
    }
    // Beyond this the totals of the statements and of the dossier no longer
    // show whole, nor the converted lire within their format.
    if (std::abs(kl::CDbl(kl::Variant(testo))) >= 1e9) {
        kl::MsgBox(QStringLiteral("L'importo indicato è troppo elevato: l'importo massimo è 999.999.999,99 euro."),
                   kl::vbExclamation, titolo);
        return false;
    }
    return true;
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
