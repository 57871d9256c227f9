#pragma once

class QWidget;

// Places a window (its frame) in the middle of its screen without changing
// its size; a window larger than the screen gets a negative left or top edge.
void CentraForm(QWidget& finestra);
