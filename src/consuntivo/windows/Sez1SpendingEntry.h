#pragma once

#include <QString>

class DeclarationGrid;
class QLineEdit;
namespace kl {
class Window;
}

// The amount entry of the section-1 windows' statement grids, one macro-item
// at a time through the amount dialog ImputaMv, which edits the grid's
// current row in the work copy of the section's mode.

// The grid has a current row (its IdAttivita cell not empty); otherwise
// `messaggio` is shown (critical, "Inserisci/Modifica") and the answer is
// false.
bool RigaSelezionataSez1(const DeclarationGrid& griglia, const QString& messaggio);

// A recognised row whose amount is computed, never typed: the private
// contribution (the cost group of its macro group carries Concorre_Fonti
// "S"). Its refusal is told ("CONTRIBUTO PRIVATO", naming the row's short
// description, asking for the trainee parameter when `parametroMostrato`)
// and the focus then goes to `parametroRiconosciuto`. A macro group missing
// from the cost centres is told as such. True when the row may not be
// typed.
bool ImportoRiconosciutoRifiutato(const DeclarationGrid& griglia, bool parametroMostrato,
                                  QLineEdit* parametroRiconosciuto);

// The dialog shown for `finestra` with the window's tag (g_Provenienza);
// when it answers "CONFERMA" the grid is read again with the edited
// macro-item current, and the answer is true. Any other answer changes
// nothing here.
bool ImputaRigaSez1(kl::Window& finestra, DeclarationGrid& griglia, const QString& provenienza);
