#include "selection/windows/ScreenPointer.h"

#include <QApplication>

namespace {
bool clessidraAttiva = false;
}

void PuntatoreClessidra() {
    if (clessidraAttiva) return;
    clessidraAttiva = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void PuntatoreNormale() {
    if (!clessidraAttiva) return;
    clessidraAttiva = false;
    QApplication::restoreOverrideCursor();
}
