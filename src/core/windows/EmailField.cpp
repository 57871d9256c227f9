#include "core/windows/EmailField.h"

#include "core/EmailCheck.h"
#include "core/Globals.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>

void ControllaEmailCampo(QLineEdit* casella) {
    g_EmailValida = false;
    const QString indirizzo = casella->text();
    const std::optional<QString> messaggio = PrimaRegolaEmailViolata(indirizzo);
    if (!messaggio) {
        g_EmailValida = true;
        return;
    }
    kl::MsgBox(*messaggio, kl::vbInformation + kl::vbOKOnly, QStringLiteral("Indirizzo e-mail"));
    if (!indirizzo.isEmpty()) casella->setFocus();
}
