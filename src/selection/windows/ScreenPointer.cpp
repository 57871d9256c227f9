#include "selection/windows/ScreenPointer.h"

#include <QApplication>

void PuntatoreClessidra() {
    if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
}
