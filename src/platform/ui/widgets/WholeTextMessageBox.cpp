#include "platform/ui/widgets/WholeTextMessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QtMath>

#include <algorithm>

namespace kl {

namespace {

// The text as the label lays it out: plain, in the label's font, without
// a margin, broken at spaces and, for a word longer than a line, anywhere.
class LaidOutText {
public:
    explicit LaidOutText(const QLabel& label) {
        document_.setDefaultFont(label.font());
        document_.setDocumentMargin(0);
        QTextOption option = document_.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document_.setDefaultTextOption(option);
        document_.setPlainText(label.text());
    }
    // The widest line, unbroken.
    int widest() {
        document_.setTextWidth(-1);
        return qCeil(document_.idealWidth());
    }
    int heightAt(int width) {
        document_.setTextWidth(width);
        return qCeil(document_.size().height());
    }

private:
    QTextDocument document_;
};

}  // namespace

WholeTextMessageBox::WholeTextMessageBox(QWidget* parent) : QMessageBox(parent) {
    label_ = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label_) label_->installEventFilter(this);
}

bool WholeTextMessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    switch (event->type()) {
    case QEvent::Show:
        fit();
        // Placed over its window again, as the dialog places itself, for
        // the size it has now (the placing keeps it on the screen).
        if (!event->spontaneous()) adjustPosition(parentWidget());
        break;
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
    case QEvent::StyleChange: fit(); break;
    default: break;
    }
    return handled;
}

bool WholeTextMessageBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_ && event->type() == QEvent::Paint) breakLongWords();
    return QMessageBox::eventFilter(watched, event);
}

void WholeTextMessageBox::fit() {
    const QScreen* screen = this->screen();
    if (!label_ || !screen || !isVisible() || fitting_) return;
    fitting_ = true;
    // A label that can be selected lays its text out in a document of its
    // own, where a long word can be broken; the text can be copied too.
    label_->setTextInteractionFlags(label_->textInteractionFlags() | Qt::TextSelectableByMouse);
    layout()->activate();
    // What the box has beside its text (its icon, margins and buttons),
    // as Qt's sizing laid it out, and the label's own margins.
    const int besideText = width() - label_->width();
    const int aboveAndBelow = frameGeometry().height() - label_->height();
    const int labelMargins = label_->width() - label_->contentsRect().width() + 2 * label_->margin();
    const int framed = frameGeometry().width() - width();
    const QRect free = screen->availableGeometry();

    LaidOutText text(*label_);
    const int unbroken = text.widest() + labelMargins + besideText + framed;
    int boxWidth = 0;
    for (const int share : {5, 6, 7}) {
        // 5/8, 3/4 and 7/8 of the free width.
        boxWidth = std::min(unbroken, free.width() * share / 8);
        const int textWidth = boxWidth - framed - besideText - labelMargins;
        if (text.heightAt(textWidth) + aboveAndBelow <= free.height()) break;
    }
    const int textWidth = std::max(1, boxWidth - framed - besideText - labelMargins);
    // A title wider than the text widens the box, as far as the box may go.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    boxWidth = std::max(boxWidth, std::min(title.horizontalAdvance(windowTitle()) + 50, free.width() * 7 / 8));

    label_->setWordWrap(true);
    label_->setMinimumSize(textWidth + labelMargins, text.heightAt(textWidth) + labelMargins);
    layout()->activate();
    const int width = std::max(boxWidth - framed, layout()->totalMinimumSize().width());
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalMinimumSize().height();
    setFixedSize(width, std::max(height, layout()->totalMinimumSize().height()));
    // The requests the fitting made itself would only size the box again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    fitting_ = false;
}

// The label breaks its lines at spaces only, and sets that way again
// whenever it lays its text out anew (on every resize): before it paints,
// its text is laid out, then a word longer than a line is let break
// anywhere.
void WholeTextMessageBox::breakLongWords() const {
    auto* document = label_->findChild<QTextDocument*>();
    if (!document || !label_->wordWrap()) return;
    label_->heightForWidth(label_->width());
    QTextOption option = document->defaultTextOption();
    if (option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere) return;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
}

}  // namespace kl
