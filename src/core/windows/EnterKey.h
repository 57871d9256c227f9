#pragma once

#include <functional>

class QWidget;

// Enter (or the keypad's Enter) typed in an entry box runs `azione` instead
// of reaching the box, whose key filter would swallow it: a search box
// searches, a dialog's only box confirms. Errors of the action are shown by
// the handlers' guard.
void AlTastoInvio(QWidget* casella, std::function<void()> azione);
