#pragma once

#include <initializer_list>

class QLabel;
class QTabWidget;
class QWidget;

namespace kl {
class Window;
}

// What the three section-1 windows show alike above their tabs.

// The working context, the activity chosen in the section-1 selector and,
// for a directive with check lists, the activity's operation on
// `idOperazione`; otherwise `operazione` (the number, its caption and its
// frame) are hidden.
void MostraIntestazioneSez1(const kl::Window& finestra, QLabel* attivita, QLabel* idOperazione,
                            std::initializer_list<QWidget*> operazione);

// The notice that the activity's R/1 was printed in definitive form, so
// nothing may change, and the tab of the mode brought forward (the
// consuntivo's first, the riconosciuto's third).
void AvvisaRendicontoTrasmessoSez1(QTabWidget* schede);
