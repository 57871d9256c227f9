#pragma once

#include <QString>

#include <optional>

// The form of an e-mail address (no look-up of any kind). The rules are
// tried in order and the first broken one is reported: empty; a comma; a
// blank at the ends; a blank inside; "/"; two points in a row; no "@"; no
// point after the first "@" or "@." ; a point at the end; "@" at the start;
// a point at the start; more than one "@".

// The message of the first rule the address breaks; nothing when every rule
// holds. Shows nothing. (The check of an entry box, ControllaEmailCampo, is
// in core/windows/EmailField.h.)
std::optional<QString> PrimaRegolaEmailViolata(const QString& indirizzo);

// The message of the first rule the address breaks, or the empty text when
// it is acceptable. The placeholder of a missing address (a text whose first
// sixteen characters are "INDIRIZZO E-MAIL" in any letter case) gives
// "E' indispensabile indicare un 'indirizzo e-mail valido.". Shows nothing.
QString MessaggioIndirizzoEmailNonValido(const QString& indirizzo);
