#pragma once

class QPlainTextEdit;

// A multi-line box that holds at most `massimo` characters: what a key
// press or a paste adds beyond them is dropped where it was put. Connect
// it to the box's textChanged.
void LimitaTestoMultiriga(QPlainTextEdit* casella, int massimo);
