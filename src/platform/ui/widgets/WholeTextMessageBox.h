#pragma once

#include <QMargins>
#include <QMessageBox>

#include <optional>

class QLabel;

namespace kl {

class MessageText;

// A message box that shows its whole text, sized as the original
// platform's boxes were: as wide as its longest line; a text with a line
// too wide for 5/8 of the screen's free width is broken at the narrowest
// of 5/8, 3/4 and 7/8 of that width at which the box still fits the
// screen's height (the widest when none does). A word too long for a line
// (an address, a path) is broken where it meets the edge. The text itself
// stays as given (text()), and can be selected and copied whole.
//
// The box never runs off the screen: a text taller than the screen scrolls
// inside a box as tall as the screen, its buttons in sight. It is at least
// as wide as a window manager's title bar needs for its whole title, and
// stands in the middle of the window it is shown over (of the screen when
// it has none).
//
// The text is shown as plain text, in a MessageText that takes the place
// of Qt's label (the label keeps the text, hidden); text, icon and buttons
// are set before the box is shown. Qt's own box sizes itself on every
// layout request by rules of its own (a line wider than 500 pixels broken,
// no box wider than the screen less 480 pixels): the box is fitted again
// after each of them.
class WholeTextMessageBox : public QMessageBox {
public:
    explicit WholeTextMessageBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    void fit();
    void place();
    QRect freeArea() const;
    QMargins frame() const;
    int titleWidth(int framed) const;

    QLabel* label_ = nullptr;
    MessageText* text_ = nullptr;
    QString shownText_;
    std::optional<QMargins> placedFrame_;
    bool fitting_ = false;
};

}  // namespace kl
