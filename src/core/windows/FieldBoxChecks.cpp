#include "core/windows/FieldBoxChecks.h"

#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QLineEdit>

bool VerificaCampoObbligatorio(QLineEdit* casella, const QString& messaggio) {
    if (!casella->text().isEmpty()) return true;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    kl::MsgBox(messaggio, kl::vbCritical + kl::vbOKOnly, QStringLiteral("Verifica dati"));
    casella->setFocus();
    return false;
}

bool FormattaData(const QLineEdit* casella) {
    // A masked box shows its empty places as "_": its displayed text is the
    // text the user sees, placeholders included.
    const kl::Variant testo(casella->inputMask().isEmpty() ? casella->text() : casella->displayText());
    if (!kl::IsDate(testo)) return false;
    const QString data = kl::Format(kl::CDate(testo), QStringLiteral("dd/mm/yyyy"));
    return data.right(4).toInt() >= 1900;
}
