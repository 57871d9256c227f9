#include "core/windows/KeyFilterAdapter.h"

#include "platform/base/Windows1252.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace {

// What a key event types: the code-page codes the filter is asked about
// and the text that the box gets when they all pass unchanged.
struct Digitato {
    QByteArray codici;
    QString testo;
};

// Backspace, Enter (Ctrl+Enter as line feed) or the codes of the event's
// text (a character the code page cannot hold is "?", as in an entry box
// of the code page); nothing when the key types no character (arrows,
// Delete, control shortcuts).
std::optional<Digitato> digitato(const QKeyEvent& evento) {
    auto tastoDiControllo = [](char codice) {
        const QByteArray codici(1, codice);
        return Digitato{codici, kl::windows1252::decode(codici)};
    };
    switch (evento.key()) {
    case Qt::Key_Backspace: return tastoDiControllo(8);
    case Qt::Key_Return:
    case Qt::Key_Enter: return tastoDiControllo(evento.modifiers().testFlag(Qt::ControlModifier) ? 10 : 13);
    default: break;
    }
    const QString testo = evento.text();
    const bool controllo =
        std::any_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (testo.isEmpty() || controllo) return std::nullopt;
    return Digitato{kl::windows1252::encode(testo), testo};
}

// The text the box gets: the character of every code the filter lets
// through, changed or not.
QString testoFiltrato(const QByteArray& codici, FiltroTasti filtro) {
    QByteArray filtrati;
    for (const char codice : codici) {
        const int filtrato = filtro(static_cast<unsigned char>(codice));
        if (filtrato != 0) filtrati += static_cast<char>(filtrato);
    }
    return kl::windows1252::decode(filtrati);
}

class FiltroTastiCasella : public QObject {
public:
    FiltroTastiCasella(QWidget* casella, FiltroTasti filtro) : QObject(casella), filtro_(filtro) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::InputMethod) {
            filtraTestoComposto(static_cast<QInputMethodEvent&>(*evento));
            return false;
        }
        if (inoltro_ || evento->type() != QEvent::KeyPress) return false;
        const auto& tasto = static_cast<const QKeyEvent&>(*evento);
        const std::optional<Digitato> tasti = digitato(tasto);
        if (!tasti) return false;
        const QString filtrato = testoFiltrato(tasti->codici, filtro_);
        if (filtrato == tasti->testo) return false;
        if (!filtrato.isEmpty()) inoltra(oggetto, tasto, filtrato);
        return true;
    }

private:
    // Text composed through an input method (dead keys, compose sequences)
    // reaches the box without a key event: its committed characters go
    // through the same filter.
    void filtraTestoComposto(QInputMethodEvent& composto) {
        const QString testo = composto.commitString();
        if (testo.isEmpty()) return;
        const QString filtrato = testoFiltrato(kl::windows1252::encode(testo), filtro_);
        if (filtrato != testo)
            composto.setCommitString(filtrato, composto.replacementStart(), composto.replacementLength());
    }

    // The box gets the changed characters as if they had been typed.
    void inoltra(QObject* oggetto, const QKeyEvent& tasto, const QString& testo) {
        QKeyEvent cambiato(QEvent::KeyPress, tasto.key(), tasto.modifiers(), testo, tasto.isAutoRepeat(),
                           static_cast<ushort>(tasto.count()));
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
