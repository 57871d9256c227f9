#include "platform/ui/widgets/WholeTextMessageBox.h"

#include "platform/ui/widgets/MessageText.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace kl {

namespace {

QMargins marginsOf(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

WholeTextMessageBox::WholeTextMessageBox(QWidget* parent) : QMessageBox(parent) {
    label_ = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    text_ = new MessageText(this);
}

bool WholeTextMessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    switch (event->type()) {
    case QEvent::Show:
        fit();
        if (!event->spontaneous()) place();
        break;
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
    case QEvent::StyleChange: fit(); break;
    default: break;
    }
    // The window manager tells its frame once the box is on the screen: a
    // frame other than the one it was placed with fits and places it again
    // (once: a box the user moves stays where it is put).
    const bool mayTellFrame = event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                              event->type() == QEvent::LayoutRequest || event->type() == QEvent::WindowActivate;
    if (mayTellFrame && placedFrame_ && frame() != *placedFrame_ && !fitting_) {
        fit();
        place();
    }
    return handled;
}

// The frame the window manager puts round the box: its own once it is on
// the screen, before that the frame of another window of the program.
QMargins WholeTextMessageBox::frame() const {
    QMargins margins = marginsOf(*this);
    if (!margins.isNull() || windowFlags().testFlag(Qt::FramelessWindowHint)) return margins;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible()) continue;
        margins = marginsOf(*window);
        if (!margins.isNull()) return margins;
    }
    return {};
}

// The free part of the screen the box is shown on: its window's screen.
QRect WholeTextMessageBox::freeArea() const {
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = over && over->isVisible() ? over->screen() : this->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// The width a window manager's title bar needs for the whole title, the
// frame included: its text in a bold font, the program's or the system's
// title font, whichever is wider, with an eighth to spare for a window
// manager's own font, and the window's icon and three buttons beside it.
int WholeTextMessageBox::titleWidth(int framed) const {
    int text = 0;
    int titleBar = 0;
    for (QFont font : {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
        font.setBold(true);
        const QFontMetrics metrics(font);
        text = std::max(text, metrics.horizontalAdvance(windowTitle()));
        titleBar = std::max(titleBar, metrics.height() + 8);
    }
    return text * 9 / 8 + 4 * titleBar + framed;
}

void WholeTextMessageBox::fit() {
    QLayout* grid = layout();
    const QRect free = freeArea();
    if (!label_ || !grid || free.isEmpty() || !isVisible() || fitting_) return;
    fitting_ = true;
    // The text in the label's place (after each time Qt lays the box out
    // anew), as the label would show it.
    if (grid->indexOf(label_) >= 0) {
        delete grid->replaceWidget(label_, text_);
        grid->setAlignment(text_, Qt::AlignLeft | Qt::AlignTop);
    }
    label_->hide();
    text_->show();
    if (text_->font() != label_->font()) text_->setFont(label_->font());
    if (shownText_ != label_->text()) {
        shownText_ = label_->text();
        text_->setPlainText(shownText_);
    }

    const QMargins margins = frame();
    const int framedWidth = margins.left() + margins.right();
    const int framedHeight = margins.top() + margins.bottom();
    // What the box has beside and around its text (its icon, margins and
    // buttons): the box's least size with a text so large that nothing
    // else counts, less that text.
    constexpr int kLarge = 10000;
    text_->setFixedSize(kLarge, kLarge);
    grid->invalidate();
    const QSize around = grid->totalMinimumSize() - QSize(kLarge, kLarge);
    // The least width of the box's inside, for its buttons.
    text_->setFixedSize(1, kLarge);
    grid->invalidate();
    const int leastInside = grid->totalMinimumSize().width();

    const int unbroken = text_->widestLine() + around.width() + framedWidth;
    int boxWidth = 0;
    for (const int share : {5, 6, 7}) {
        // 5/8, 3/4 and 7/8 of the free width.
        boxWidth = std::min(unbroken, free.width() * share / 8);
        if (text_->heightAt(boxWidth - framedWidth - around.width()) + around.height() + framedHeight <= free.height())
            break;
    }
    // A title wider than the text widens the box, as far as the screen.
    boxWidth = std::max(boxWidth, std::min(titleWidth(framedWidth), free.width()));
    const int inside = std::max(boxWidth - framedWidth, leastInside);
    const int textWidth = std::max(1, inside - around.width());
    const int textHeight = text_->heightAt(textWidth);
    // A text taller than the screen lets scroll: the box as tall as the
    // screen, the scroll bar beside the lines (when the screen has room
    // for it), so that they are broken as they would be unscrolled.
    const int room = std::max(free.height() - framedHeight - around.height(), text_->fontMetrics().height());
    if (textHeight <= room) {
        text_->setFixedSize(textWidth, textHeight);
    } else {
        const int bar = text_->verticalScrollBar()->sizeHint().width();
        const bool besideFits = inside + bar + framedWidth <= free.width();
        text_->setFixedSize(besideFits ? textWidth + bar : textWidth, room);
    }
    grid->invalidate();
    setFixedSize(grid->totalMinimumSize());
    // Laid out now: when the box keeps its size no resize would lay out
    // its contents again after the measuring above.
    grid->activate();
    // The requests the fitting made itself would only size the box again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    fitting_ = false;
}

// In the middle of the window the box is shown over (of the screen when it
// has none, or its window is not shown), whole on the screen.
void WholeTextMessageBox::place() {
    const QRect free = freeArea();
    if (free.isEmpty()) return;
    const QMargins margins = frame();
    const QSize framed = size().grownBy(margins);
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect centredOn = over && over->isVisible() ? over->frameGeometry() : free;
    QPoint topLeft(centredOn.left() + (centredOn.width() - framed.width()) / 2,
                   centredOn.top() + (centredOn.height() - framed.height()) / 2);
    topLeft.setX(std::max(free.left(), std::min(topLeft.x(), free.left() + free.width() - framed.width())));
    topLeft.setY(std::max(free.top(), std::min(topLeft.y(), free.top() + free.height() - framed.height())));
    // A window's position is its frame's.
    move(topLeft);
    placedFrame_ = margins;
}

}  // namespace kl
