#include "declaration/windows/TrackedField.h"

#include "platform/base/VbConvert.h"

#include <QEvent>
#include <QLineEdit>

TrackedField::TrackedField(QLineEdit* casella, Ricordo ricordo)
    : QObject(casella), casella_(casella), ricordo_(ricordo) {
    casella->installEventFilter(this);
}

bool TrackedField::modificato() const { return contatore_ >= 1 && casella_->text() != ricordato_; }

bool TrackedField::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // A 16-bit counter, as the window's: it stops growing rather than
        // overflow after 32767 visits.
        if (contatore_ < 32767) ++contatore_;
        const QString testo = casella_->text();
        ricordato_ = ricordo_ == Ricordo::TestoNumerico && kl::IsNumeric(kl::Variant(testo)) ? testo : QString();
    }
    return QObject::eventFilter(oggetto, evento);
}
