#pragma once

#include <QLineEdit>

#include <initializer_list>

// The end and suppression dates of the section-1 windows, each typed in
// three boxes: day, month, year.

// Leaving a day or month box writes it with two digits, a year box with
// its century; a text already so written is not written again, so the
// change it raises settles.
void CompletaGiornoMeseSez1(QLineEdit* casella);
void CompletaAnnoSez1(QLineEdit* casella);

// The date boxes' handlers: a change of any box runs `modificati` (the
// window's data changed), leaving a box completes it. `collega(casella,
// segnale, gestore)` connects through the window's own error guard.
template <class Collega, class Modificati>
void CollegaDateSez1(Collega collega, std::initializer_list<QLineEdit*> giorniMesi,
                     std::initializer_list<QLineEdit*> anni, const Modificati& modificati) {
    for (QLineEdit* casella : giorniMesi) {
        collega(casella, &QLineEdit::textChanged, modificati);
        collega(casella, &QLineEdit::editingFinished, [casella] { CompletaGiornoMeseSez1(casella); });
    }
    for (QLineEdit* casella : anni) {
        collega(casella, &QLineEdit::textChanged, modificati);
        collega(casella, &QLineEdit::editingFinished, [casella] { CompletaAnnoSez1(casella); });
    }
}
