#pragma once

#include <QMessageBox>

class QLabel;

namespace kl {

// A message box that shows its whole text, sized as the original
// platform's boxes were: as wide as its longest line; a text with a line
// too wide for 5/8 of the screen's free width is broken at the narrowest
// of 5/8, 3/4 and 7/8 of that width at which the box still fits the
// screen's height (the widest when none does). A word too long for a line
// (an address, a path) is broken where it meets the edge. The text itself
// stays as given, and can be selected and copied whole.
//
// Qt's own box sizes itself on every layout request by rules of its own (a
// line wider than 500 pixels broken, no box wider than the screen less 480
// pixels, a long word cut): the box is fitted again after each of them.
class WholeTextMessageBox : public QMessageBox {
public:
    explicit WholeTextMessageBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void breakLongWords() const;

    QLabel* label_ = nullptr;
    bool fitting_ = false;
};

}  // namespace kl
