#include "core/windows/PlainTextLimit.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

void LimitaTestoMultiriga(QPlainTextEdit* casella, int massimo) {
    const QString testo = casella->toPlainText();
    const qsizetype eccesso = testo.size() - massimo;
    if (eccesso <= 0) return;
    QTextCursor cursore = casella->textCursor();
    const int fine = cursore.position();
    // What was just typed or pasted ends at the caret and is dropped there;
    // a caret with fewer characters before it than the excess (a text set by
    // the program, the caret at its start) keeps the text's first ones.
    const int inizio = fine >= eccesso ? static_cast<int>(fine - eccesso) : 0;
    QString limitato = testo;
    if (fine >= eccesso) limitato.remove(inizio, eccesso);
    limitato.truncate(massimo);
    casella->setPlainText(limitato);
    cursore = casella->textCursor();
    cursore.setPosition(std::min(inizio, static_cast<int>(limitato.size())));
    casella->setTextCursor(cursore);
}
