#include "core/windows/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentraForm(QWidget& finestra) {
    const QScreen* screen = finestra.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = finestra.frameGeometry().size();
    // Whole-number halves (truncated toward zero), in pixels: the same middle
    // as in twips, without converting back and forth.
    finestra.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}
