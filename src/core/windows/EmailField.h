#pragma once

class QLineEdit;

// Checks the address in the box by the rules of PrimaRegolaEmailViolata
// (core/EmailCheck.h). g_EmailValida is false from the start and becomes
// true only when every rule holds. A broken rule is shown (information
// icon, title "Indirizzo e-mail") and, unless the box was empty, the box
// gets the focus back.
void ControllaEmailCampo(QLineEdit* casella);
