#pragma once

#include <QString>

class QLineEdit;

// The form of an e-mail address (no look-up of any kind). The rules are
// tried in order and the first broken one is reported: empty; a comma; a
// blank at the ends; a blank inside; "/"; two points in a row; no "@"; no
// point after the first "@" or "@." ; a point at the end; "@" at the start;
// a point at the start; more than one "@".

// Checks the address in the box. g_EmailValida is false from the start and
// becomes true only when every rule holds. A broken rule is shown
// (information icon, title "Indirizzo e-mail") and, unless the box was
// empty, the box gets the focus back.
void ControllaEmailCampo(QLineEdit* casella);

// The message of the first rule the address breaks, or the empty text when
// it is acceptable. The placeholder of a missing address (a text whose first
// sixteen characters are "INDIRIZZO E-MAIL" in any letter case) gives
// "E' indispensabile indicare un 'indirizzo e-mail valido.". Shows nothing.
QString MessaggioIndirizzoEmailNonValido(const QString& indirizzo);
