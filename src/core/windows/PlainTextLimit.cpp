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
    const int inizio = fine >= eccesso ? static_cast<int>(fine - eccesso) : 0;
    QString limitato = testo;
    limitato.remove(inizio, fine >= eccesso ? eccesso : limitato.size());
    limitato.truncate(massimo);
    casella->setPlainText(limitato);
    cursore = casella->textCursor();
    cursore.setPosition(std::min(inizio, static_cast<int>(limitato.size())));
    casella->setTextCursor(cursore);
}
