#pragma once

#include <initializer_list>

class QRadioButton;

// Deselects option buttons, so that none of their group is chosen (an
// exclusive group would otherwise keep its chosen option): a card that
// requires a choice starts blank.
void DeselezionaOpzioni(std::initializer_list<QRadioButton*> opzioni);
