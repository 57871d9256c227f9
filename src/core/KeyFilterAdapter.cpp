#include "core/KeyFilterAdapter.h"

#include "platform/base/Windows1252.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <optional>

namespace {

// The code of the character a key event types, or nothing when the key
// types no character.
std::optional<int> codiceDigitato(const QKeyEvent& evento) {
    switch (evento.key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return evento.modifiers().testFlag(Qt::ControlModifier) ? 10 : 13;
    default:
        break;
    }
    const QString testo = evento.text();
    if (testo.isEmpty() || !testo.at(0).isPrint()) return std::nullopt;
    const QByteArray codice = kl::windows1252::encode(testo);
    if (codice.size() != 1) return std::nullopt;
    return static_cast<unsigned char>(codice.at(0));
}

QString carattereDelCodice(int codice) {
    return kl::windows1252::decode(QByteArray(1, static_cast<char>(codice)));
}

class FiltroTastiCasella : public QObject {
public:
    FiltroTastiCasella(QWidget* casella, FiltroTasti filtro) : QObject(casella), filtro_(filtro) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (inoltro_ || evento->type() != QEvent::KeyPress) return false;
        const auto& tasto = static_cast<const QKeyEvent&>(*evento);
        const std::optional<int> codice = codiceDigitato(tasto);
        if (!codice) return false;
        const int filtrato = filtro_(*codice);
        if (filtrato == *codice) return false;
        if (filtrato != 0) inoltra(oggetto, tasto, filtrato);
        return true;
    }

private:
    // The box gets the changed character as if it had been typed.
    void inoltra(QObject* oggetto, const QKeyEvent& tasto, int codice) {
        QKeyEvent cambiato(QEvent::KeyPress, tasto.key(), tasto.modifiers(), carattereDelCodice(codice),
                           tasto.isAutoRepeat(), static_cast<ushort>(tasto.count()));
        inoltro_ = true;
        QCoreApplication::sendEvent(oggetto, &cambiato);
        inoltro_ = false;
    }

    FiltroTasti filtro_;
    bool inoltro_ = false;
};

}  // namespace

void ApplicaFiltroTasti(QWidget* casella, FiltroTasti filtro) {
    casella->installEventFilter(new FiltroTastiCasella(casella, filtro));
}
