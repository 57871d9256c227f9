#pragma once

class QLineEdit;

// A box that takes at most `massimo` characters from the keyboard or a
// paste, while the program may put a longer text into it (a formatted
// amount with its separators) and that text stays whole: what the user
// adds to a box already at or beyond the limit is refused, what the user
// removes is always accepted.
void LimitaDigitazione(QLineEdit* casella, int massimo);
